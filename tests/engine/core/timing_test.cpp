/*
 * Checks how frame time turns into physics steps and how long the waits of a routine last. A
 * Stepper records the steps and the stages its script has reached, while the fixture feeds the
 * engine frames of known length. Scaled time, real time and physics steps each have waits of their
 * own, so the expected counts follow from the time scale and the frame length.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace myriad {
namespace {

using testing::ElementsAre;

class Stepper final : public Component {
public:
    Routine Script() {
        journal.push_back("begun");
        co_await Wait::Frame();
        journal.push_back("frame");
        co_await Inner();
        co_await Wait::RealSeconds(1);
        journal.push_back("real");
        co_await Wait::Until([this] { return released; });
        journal.push_back("released");
    }
    // Never ends by itself. The shared counter is held by the coroutine, so its use count tells
    // whether the coroutine has been freed.
    Routine CountSteps(std::shared_ptr<int> count) {
        for (;;) {
            co_await Wait::PhysicsStep();
            if (++*count == hideAt) Owner().Hide();
        }
    }

    std::vector<std::string> journal;
    std::vector<float> steps;
    bool released = false;
    int hideAt = -1;

private:
    Routine Inner() {
        co_await Wait::Seconds(1);
        journal.push_back("scaled");
    }
    void OnPhysicsStep() override { steps.push_back(Time::Delta()); }
};

class Timing : public testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.125f);
    }

    Engine engine;
    Stepper& stepper = engine.scenes.Root().CreateChild().Add<Stepper>();
};

// At scale 3 a frame of 0.105 s lasts 0.315 s, which holds 15 steps of 0.02 s and leaves 0.015.
// The stall counts as a third of a second, so one scaled second: 50 more steps, 65 in all.
TEST_F(Timing, PhysicsStepsFollowScaledTimeAndAStallCountsAsAThirdOfASecond) {
    Time::SetScale(3);
    engine.Frame(0.105f);
    EXPECT_THAT(stepper.steps, testing::AllOf(testing::SizeIs(15), testing::Each(0.02f)));
    EXPECT_FLOAT_EQ(Time::Delta(), 0.315f);
    engine.Frame(600);
    EXPECT_EQ(stepper.steps.size(), 65u);
    EXPECT_EQ(Time::ClockDelta(), 600) << "the network clock still hears of all of it";
}

TEST_F(Timing, EachWaitLastsByItsOwnClock) {
    Time::SetScale(2);
    const RoutineId script = stepper.StartRoutine(stepper.Script());
    EXPECT_THAT(stepper.journal, ElementsAre("begun"));
    // A frame is 0.125 real and 0.25 scaled seconds. The scaled second takes 4 frames (3 without
    // change, then 1) and the real second takes 8 (7, then 1). The last 20 frames pass without
    // change because nothing has released the script yet.
    for (const auto& [frames, last] :
         {std::pair{1, "frame"}, {3, "frame"}, {1, "scaled"}, {7, "scaled"}, {1, "real"}, {20, "real"}}) {
        Frames(frames);
        EXPECT_EQ(stepper.journal.back(), last);
    }
    stepper.released = true;
    Frames(1);
    EXPECT_EQ(stepper.journal.back(), "released");
    EXPECT_FALSE(stepper.IsRoutineRunning(script));
}

TEST_F(Timing, ARoutineEndsForGoodWithItsObjectAndIsFreed) {
    const auto count = std::make_shared<int>(0);
    // One frame holds 6 physics steps, but the third hides the object and ends the routine. A
    // routine started while it is hidden does not count either, and Show revives neither, so the
    // counter stays at 3.
    stepper.hideAt = 3;
    stepper.StartRoutine(stepper.CountSteps(count));
    Frames(1);
    stepper.StartRoutine(stepper.CountSteps(count));
    stepper.Owner().Show();
    Frames(1);
    EXPECT_EQ(*count, 3);

    stepper.StartRoutine(stepper.CountSteps(count));
    stepper.Owner().Destroy();
    Frames(1);
    // The test's own pointer is the last one left, so the coroutines and their copies are gone.
    EXPECT_EQ(count.use_count(), 1);
}

}  // namespace
}  // namespace myriad
