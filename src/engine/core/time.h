#pragma once

#include <cstdint>

#include "engine/core/singleton.h"

namespace myriad {

/// The game's two clocks, in seconds: real time, and scaled time, which runs at the time scale. A frame
/// counts as at most `kLongestFrame` on both; only `ClockDelta` gives the whole of a longer one.
class Time : public Singleton<Time> {
public:
    static constexpr float kPhysicsStep = 0.02f;
    static constexpr float kLongestFrame = 1.0f / 3;

    Time() { BecomeInstance(); }

    /// Scaled length of this frame; inside a physics step, the length of the step.
    static float Delta() { return Instance()->inPhysicsStep ? kPhysicsStep : Instance()->delta; }
    static float RealDelta() { return Instance()->realDelta; }
    /// The real seconds of this frame as the program measured them, however long, a sleep of the machine
    /// included. The network clock moves on by these.
    static double ClockDelta() { return Instance()->clockDelta; }
    /// Since the game started.
    static double Now() { return Instance()->now; }
    static double RealNow() { return Instance()->realNow; }
    /// The whole of every frame since the game started, as `ClockDelta` counts them.
    static double ClockNow() { return Instance()->clockNow; }
    static std::int64_t FrameCount() { return Instance()->frameCount; }

    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    static float StepProgress() { return static_cast<float>(Instance()->unstepped) / kPhysicsStep; }

    static float Scale() { return Instance()->scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { Instance()->scale = scale; }

    void BeginFrame(float realSeconds);
    /// Enters the next physics step that is due; false, and back in the frame, when there is none.
    bool NextPhysicsStep();

private:
    float scale = 1;
    float delta = 0;
    float realDelta = 0;
    double clockDelta = 0;
    double now = 0;
    double realNow = 0;
    double clockNow = 0;
    double unstepped = 0;  ///< Scaled time that no physics step has covered yet.
    std::int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace myriad
