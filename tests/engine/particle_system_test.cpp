/*
 * Checks particle motion, number, shape and trails by looking at what gets drawn. The emitter sits
 * under a holder at the canvas centre, and Draw turns the quads of a captured frame into offsets
 * from that centre. Drawing matters as well as waiting: a system has to catch up on the frames
 * that passed since it was last drawn.
 */
#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/draw_list.h"
#include "platform/video/graphics_assets.h"
#include "platform/video/offscreen_window.h"
#include "support/folders.h"

namespace myriad {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ParticleSystemTest : public testing::Test {
protected:
    struct Dot {
        Vec2 offset;  ///< On the canvas, from its centre.
        Pixel color;
    };

    ParticleSystemTest() { holder.position = engine.screen.Area().Centre(); }

    ParticleSystem& Emit(ParticleSettings settings) {
        settings.sprite = "effects/dot";
        return emitter.Add<ParticleSystem>(settings);
    }

    // Goes in frames of an eighth of a second, which a float holds exactly, so 0.5 is 4 frames
    // with no error adding up.
    void Wait(float seconds) {
        for (; seconds > 0; seconds -= 0.125f) engine.Frame(0.125f);
    }

    std::vector<Dot> Draw() {
        window.Capture(engine);
        std::vector<Dot> dots;
        for (const Quad& quad : window.Frame().Quads()) {
            // The middle between two opposite corners, which holds for a turned quad too.
            const Vec2 centre = Vec2{quad[0].x + quad[2].x, quad[0].y + quad[2].y} / 2.0f;
            dots.push_back({centre - engine.screen.Area().Centre(), quad[0].color});
        }
        return dots;
    }

    GraphicsAssets assets{BuildFolder() / "assets"};
    Engine engine;
    OffscreenWindow window{{720, 1280}};
    Object& holder = engine.scenes.Root().CreateChild();
    Object& emitter = holder.CreateChild();
};

TEST_F(ParticleSystemTest, UpIsUpAndGravityPullsDownInTheInterfaceAndInTheWorld) {
    Emit({.burst = 1, .life = 2, .speed = 4, .direction = 90, .gravity = 2});
    Wait(1);
    // After one second 4 - 2 / 2 = 3 units upwards, which is negative because the canvas counts
    // downwards.
    EXPECT_NEAR(Draw().at(0).offset.y, -3, 0.6);

    // Under a camera the same settings count in world units. Hiding and showing the emitter starts
    // the burst afresh.
    holder.Add<Camera>();
    emitter.Hide();
    emitter.Show();
    Wait(1);
    EXPECT_NEAR(Draw().at(0).offset.y, -3 * kCanvasPerWorldUnit, 0.6);
    Wait(1);
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(ParticleSystemTest, CatchesUpAfterUnseenFramesAndLeavesTheRulesDrawsAlone) {
    Emit({.rate = 8, .duration = 100, .life = 1, .size = 20});
    Wait(60);
    // Eight a second, living one second each, make 8 at a time, however many frames went unseen.
    EXPECT_THAT(Draw(), SizeIs(8));
    Wait(0.5f);
    EXPECT_THAT(Draw(), SizeIs(8));
    Wait(40);
    // Now 100.5 s have passed and emission stopped at 100, so just those born in the last half
    // second are left.
    EXPECT_THAT(Draw(), SizeIs(4));
    // The rules' generator must still give the first number of its seed; a particle drawing from
    // it would change the course of the game.
    EXPECT_EQ(RuleRandom().Bits(), Random(1).Bits());
}

TEST_F(ParticleSystemTest, TakesItsShapeAndColourFromCode) {
    ParticleSystem& system =
        Emit({.burst = 200, .shape = ParticleSettings::Shape::kBox, .area = {10, 10}, .size = 4});
    // Set after the system was added and still obeyed by its burst. The 10 by 10 box becomes 400
    // by 20, so offsets reach nearly 200 and 10.
    system.shapeScale = {40, 2};
    system.SetStartColor(Color::Hex(0x00ff00));
    Vec2 reach{0, 0};
    for (const Dot& dot : Draw()) {
        reach = glm::max(reach, glm::abs(dot.offset));
        EXPECT_EQ(dot.color, (Pixel{0, 255, 0, 255}));
    }
    EXPECT_NEAR(reach.x, 195, 6);
    EXPECT_NEAR(reach.y, 10, 1);
}

TEST_F(ParticleSystemTest, ATrailIsLaidAlongTheEmittersPath) {
    Emit({.rate = 32, .size = 4, .trails = true});
    // Lets the system see its starting place before the emitter moves.
    Draw();
    emitter.position = {100, 0};
    Wait(0.125f);
    const std::vector<Dot> dots = Draw();
    ASSERT_THAT(dots, SizeIs(4));
    // 32 a second give 4 in this frame, spread evenly over the 100 units moved: 25, 50, 75 and
    // 100.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(dots[i].offset.x, 25 * (i + 1), 0.6);
}

}  // namespace
}  // namespace myriad
