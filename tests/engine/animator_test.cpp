/*
 * Checks the animator: events, transitions, layers, clocks, poses and blending. Animate puts an
 * animator on the body object and notes its event codes, Step advances it by a chosen time within
 * a single frame, and DrawnArm renders and returns how the child object was painted. Times are
 * chosen as fractions that floats hold exactly, so events that fall on the end of a step are not
 * left to rounding. Parameters or Play choose a state, and the following Step shows the result.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <limits>

#include "engine/animation/animator_controller.h"
#include "engine/engine.h"
#include "engine/gfx/draw_state.h"
#include "platform/video/graphics_assets.h"
#include "platform/video/offscreen_window.h"
#include "support/folders.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes how its object is drawn.
struct DrawProbe final : Component {
    // Keeps only the latest draw. If the object is not drawn, the old state stays.
    void OnDraw(Painter&, const DrawState& state) override { drawn = state; }
    DrawState drawn;
};

// The first layer is steered by "status" and "frame", the second by a trigger. Unset integers are
// 0, so the fighter begins in "stand" although "born" is declared first.
AnimatorControllerPtr Fighter() {
    AnimatorController body;
    body.State("born", Clip(1).Event(1, 30)).When("status", -1);
    body.State("stand", Clip::Loop(1).Event(0.5f, 7)).When("status", 0);
    body.State("first", Clip(1).Event(0.5f, 300).Event(1, 400)).When("status", 5).And("frame", 0);
    body.State("second", Clip(1).Event(0.25f, 301).Event(1, 500)).When("status", 5).And("frame", 1);
    body.NextLayer();
    body.State("plain");
    body.State("color", Clip(0.5f).Event(0.25f, "flash", 1)).OnTrigger("white").Then("plain");
    return body.Share();
}

class AnimatorTest : public testing::Test {
protected:
    template <class Source>
    Animator& Animate(Source source) {
        Animator& animator = body.Add<Animator>(std::move(source));
        animator.onEvent = [this](int code) { events.push_back(code); };
        return animator;
    }

    /// One frame, however long.
    void Step(float seconds) {
        // The frame always lasts 0.25 real seconds and the scale stretches it: 2.75 gives a scale
        // of 11, and 0.25 x 11 = 2.75. Clocks that ignore the scale therefore see 0.25 whatever is
        // asked for.
        Time::SetScale(seconds * 4);
        engine.Frame(0.25f);
    }

    DrawState DrawnArm() {
        window.Capture(engine);
        return probe.drawn;
    }

    GraphicsAssets assets{BuildFolder() / "assets"};
    Engine engine;
    OffscreenWindow window{{9, 16}};
    // This and the next two are references into the engine's scene, so the engine has to be
    // declared above them.
    Object& body = engine.scenes.Root().CreateChild("body");
    Object& arm = body.CreateChild("arm");
    DrawProbe& probe = arm.Add<DrawProbe>();
    std::vector<int> events;
};

TEST_F(AnimatorTest, EveryEventFiresOnceAndInOrderWhateverTheStep) {
    Animate(Clip::Loop(1).Event(1, 3).Event(0, 1).Event(0.5f, 2));
    // The steps are 2.25, 1.125, 0.25 and 1/64 long, and add up exactly. Two full laps fire 1, 2,
    // 3 each, and the third has just begun with 1, although the events were declared out of order.
    for (const int steps : {1, 2, 9, 144}) {
        events.clear();
        for (int i = 0; i < steps; ++i) Step(2.25f / steps);
        EXPECT_THAT(events, ElementsAre(1, 2, 3, 1, 2, 3, 1)) << steps << " steps";
        // Hiding resets the animation, so the next round starts from zero.
        body.Hide();
        body.Show();
    }
}

TEST_F(AnimatorTest, AHandlerLeadsIntoTheNextStateWithinTheSameStep) {
    Animator& animator = Animate(Fighter());
    EXPECT_EQ(animator.StateName(), "stand");
    animator.onEvent = [&](int code) {
        events.push_back(code);
        if (code == 400) animator.SetInteger("frame", 1);
        if (code == 500) animator.SetInteger("status", 0);
    };
    animator.SetInteger("status", 5);
    // Time left over flows into the next state: 300 at 0.5, 400 at 1, then the second clip sends
    // 301 at 1.25 and 500 at 2. The last 0.75 belong to "stand", which sends 7 at 2.5.
    Step(2.75f);
    EXPECT_THAT(events, ElementsAre(300, 400, 301, 500, 7));
}

TEST_F(AnimatorTest, OnlyAChangeRestartsAStateAndAnInterruptedClipSendsNoMore) {
    Animator& animator = Animate(Fighter());
    animator.SetInteger("status", 5);
    Step(0.75f);
    animator.SetInteger("status", 5);
    animator.SetBool("unused", true);
    Step(0.125f);
    EXPECT_THAT(events, ElementsAre(300));
    EXPECT_TRUE(animator.GetBool("unused"));

    animator.SetInteger("status", 0);
    // Leaving and coming back without a step in between still counts as a change. The clip starts
    // over and sends 300 again, while the 400 of the interrupted run, cut off at 0.875, never
    // arrives.
    animator.SetInteger("status", 5);
    Step(0.75f);
    EXPECT_THAT(events, ElementsAre(300, 300));
}

TEST_F(AnimatorTest, LayersRunApartByTriggerAndByName) {
    Animator& animator = Animate(Fighter());
    int flashes = 0;
    animator.On("flash", [&](int code) { flashes += code; });
    animator.SetTrigger("white");
    Step(0.25f);
    // Restarts the clip at 0.25, just after its first flash, so the next step passes the flash
    // again. The two calls below must change nothing; there is no layer 2.
    animator.Play("color", 1);
    animator.Play("color");
    animator.Play("color", 2);
    Step(0.375f);
    EXPECT_EQ(flashes, 2);
    // The first layer reached 0.625 undisturbed and sent its 7 once.
    EXPECT_THAT(events, ElementsAre(7));
    EXPECT_EQ(animator.StateName(1), "color");
    Step(0.125f);
    EXPECT_EQ(animator.StateName(1), "plain");
}

TEST_F(AnimatorTest, SpeedAndClock) {
    Animator& animator = Animate(Clip::Loop(1).Event(1, 0));
    const auto lapsIn = [&](float scaledSeconds) {
        events.clear();
        Step(scaledSeconds);
        return events.size();
    };
    animator.speed = 4;
    EXPECT_EQ(lapsIn(2), 8);
    animator.usesRealTime = true;
    // On the real clock the step is 0.25 seconds, and at speed 4 that makes exactly one lap.
    EXPECT_EQ(lapsIn(2), 1);
    animator.speed = 0;
    EXPECT_EQ(lapsIn(2), 0);
    animator.speed = std::numeric_limits<float>::infinity();
    // An endless speed must still let the frame finish, with some laps done.
    EXPECT_GT(lapsIn(2), 0);
}

TEST_F(AnimatorTest, EmptyStatesThatLeadToEachOtherDoNotHangTheFrame) {
    AnimatorController cycle;
    cycle.State("a").Then("b");
    cycle.State("b").Then("a");
    Animate(cycle.Share());
    // Neither state has any length, so time never runs out while going round. The check is that
    // this call returns.
    Step(1);
}

TEST_F(AnimatorTest, HidingStopsTheStepAndResetsUnlessTheStateIsKept) {
    Animator& animator = Animate(Fighter());
    animator.onEvent = [&](int code) {
        events.push_back(code);
        body.Hide();
    };
    animator.keepsStateWhenDisabled = true;
    animator.SetInteger("status", 5);
    Step(5);
    // The handler hides the object at 0.5, which must drop the remaining 4.5 seconds of the step.
    EXPECT_THAT(events, ElementsAre(300));

    animator.keepsStateWhenDisabled = false;
    body.Show();
    Step(0.5f);
    // The kept state goes on from 0.5 and reaches 400 at 1. The handler then hides the object
    // again, this time with keeping switched off, so the parameters are reset as well.
    EXPECT_THAT(events, ElementsAre(300, 400));
    EXPECT_EQ(animator.GetInteger("status"), 0);
    EXPECT_EQ(animator.StateName(), "stand");
}

TEST_F(AnimatorTest, PosesAreRelativeAddUpAndAreSeenOnlyByThePainter) {
    arm.position = {100, 0};
    arm.scale = {2, 2};
    AnimatorController controller;
    controller.State("swing", Clip(1)
                                  .Move("arm", {{1, {40, 0}, Ease::kLinear}})
                                  .Scale("arm", {{0, 3}})
                                  .Fade("", {{0, 0.5f}})
                                  .Rotate("missing", {{0, 45}}));
    controller.State("rest");
    controller.NextLayer();
    controller.State("hover", Clip::Loop(1).Move("arm", {{0.5f, {0, 8}}}));
    Animator& animator = Animate(controller.Share());

    Step(0.5f);
    DrawnArm();
    // Drawn a second time to show that poses do not pile up from one draw to the next.
    const DrawState drawn = DrawnArm();
    // The arm's own 100 plus half of the linear 40, and 8 from the other layer. The scale
    // multiplies, 2 x 3 = 6, the empty path fades the animated object itself, and the track for a
    // missing child is ignored.
    EXPECT_EQ(drawn.transform.origin, Vec2(120, 8));
    EXPECT_EQ(drawn.transform.xAxis, Vec2(6, 0));
    EXPECT_EQ(drawn.tint.a, 0.5f);
    EXPECT_EQ(arm.WorldPosition(), Vec2(100, 0));

    Step(4.25f);
    EXPECT_EQ(DrawnArm().transform.origin.x, 140) << "the last key holds";
    // At 4.75 seconds the loop is three quarters through a lap, halfway back from 8 to 0.
    EXPECT_NEAR(DrawnArm().transform.origin.y, 4, 1e-4) << "a loop returns to its start";

    animator.Play("rest");
    // Also brings the hovering layer to exactly 5 seconds, the start of a lap, so its offset is 0
    // again.
    Step(0.25f);
    EXPECT_EQ(DrawnArm().transform.origin, Vec2(100, 0));
    EXPECT_EQ(DrawnArm().tint.a, 1);
}

TEST_F(AnimatorTest, BlendsFromThePoseThatWasLastShown) {
    AnimatorController controller;
    controller.Blend(1);
    controller.State("left", Clip(1).Move("arm", {{0, {-100, 0}}}));
    controller.State("passed", Clip(1).Move("arm", {{0, {0, 500}}}));
    controller.State("right", Clip(1).Move("arm", {{0, {100, 0}}}));
    Animator& animator = Animate(controller.Share());
    Step(2);
    animator.Play("passed");
    animator.Play("right");
    Step(0.75f);
    // "passed" was never shown, so its 500 leaves no trace. Three quarters of the way from -100 to
    // 100 is 50.
    EXPECT_EQ(DrawnArm().transform.origin, Vec2(50, 0));
}

TEST_F(AnimatorTest, ShowsWithoutDrawingAndPutsBack) {
    arm.Hide();
    AnimatorController controller;
    controller.State("shoot", Clip(1).Show("arm", {{0.5f, true}}).Sound(0.5f, "shot")).Then("rest");
    controller.State("rest");
    std::vector<std::string> sounds;
    Animate(controller.Share()).onSound = [&](const std::string& name) { sounds.push_back(name); };
    // The states after 0.25, 0.5, 0.75 and 1 second. At the end "rest" takes over and the arm
    // returns to the hidden state it had before.
    for (const bool shown : {false, true, true, false}) {
        Step(0.25f);
        EXPECT_EQ(arm.IsShown(), shown);
    }
    EXPECT_THAT(sounds, ElementsAre("shot"));
    EXPECT_THAT(events, IsEmpty());
}

TEST(Easing, RunsFromZeroToOne) {
    // Relies on kStep being the last value; an ease declared after it would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::kStep); ++ease) {
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 0), 0, 1e-5) << ease;
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1), 1, 1e-5) << ease;
    }
}

}  // namespace
}  // namespace myriad
