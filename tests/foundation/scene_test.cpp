/*
 * Exercises scene helpers inside a real Engine: the singleton, the removal event, image loading
 * and the Bezier curve. Loads and removals are checked after a frame has been played.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "foundation/scene/bezier_utils.h"
#include "foundation/scene/removal_events.h"
#include "foundation/scene/scene_singleton.h"
#include "foundation/vt_utils.h"
#include "platform/video/graphics_assets.h"
#include "support/folders.h"

namespace myriad {
namespace {

struct Service final : SceneSingleton<Service> {};

TEST(SceneSingleton, TheFirstCopySurvivesLoadsAndEndsWithTheGame) {
    // The first copy comes either from asking before a scene is loaded or from the scene itself.
    // Later loads bring further copies, and one must remain.
    for (const bool askFirst : {true, false}) {
        Engine engine;
        engine.scenes.Register("scene", []() -> Object& {
            Object& root = Object::Create();
            root.CreateChild().Add<Service>();
            return root;
        });
        const auto load = [&] {
            engine.scenes.Load("scene");
            engine.Frame(0.01f);
        };
        // On the second pass this shows that the copy from the first ended with its engine.
        EXPECT_EQ(Service::Existing(), nullptr);
        if (!askFirst) load();
        const Ref<Service> first = Service::Instance();
        load();
        load();
        EXPECT_EQ(&Service::Instance(), first.Get());
        EXPECT_EQ(engine.scenes.Root().FindAll<Service>().size(), 1u);
    }
}

TEST(DeathEvent, RemovesItsSenderOrElseItself) {
    Engine engine;
    const Ref<DeathEvent> event = engine.scenes.Root().CreateChild().Add<DeathEvent>();
    event->gameObjectSender = engine.scenes.Root().CreateChild();
    // The sender goes first and the event stays. With the sender gone, the second call removes the
    // event's own object.
    event->OnEventDestory();
    engine.Frame(0.01f);
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->gameObjectSender);
    event->OnEventDestory();
    engine.Frame(0.01f);
    EXPECT_FALSE(event);
}

TEST(LoadImage, KeepsTheOldSpriteOnFailureAndNeverShowsAHiddenImage) {
    const GraphicsAssets assets(BuildFolder() / "assets");
    Engine engine;
    Image& image = engine.scenes.Root().CreateChild().Add<Image>();
    EXPECT_TRUE(VTUtils::LoadImage(&image, "icons/money"));
    EXPECT_FALSE(VTUtils::LoadImage(&image, "no/such/sprite"));
    EXPECT_NE(image.GetSprite(), nullptr);
    EXPECT_TRUE(image.IsShown());
    EXPECT_FALSE(VTUtils::LoadImage(&image, "", true));
    EXPECT_TRUE(VTUtils::LoadImage(&image, "icons/money", true));
    // The image is hidden by now, and the successful load just before has not shown it again.
    EXPECT_FALSE(image.IsShown());
    EXPECT_FALSE(VTUtils::LoadImage(nullptr, "icons/money"));
}

TEST(BezierCurve, WeighsItsFourPoints) {
    // At 0.25 the weights are 27, 27, 9 and 1 of 64. So x is 27 from the first point and 18 from
    // the third, y 27 from the second and 2 from the fourth.
    EXPECT_EQ(BezierUtils::BezierCurve({64, 0}, {0, 64}, {128, 0}, {0, 128}, 0.25f), Vec2(27 + 18, 27 + 2));
}

}  // namespace
}  // namespace myriad
