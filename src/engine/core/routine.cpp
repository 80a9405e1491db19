/*
 * Turns a wait into something the runner can poll: a deadline fixed when the wait is created, or a
 * condition.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_runner.h"
#include "engine/core/time.h"

namespace myriad {

Wait Wait::Seconds(double scaledSeconds) { return Wait(Kind::kScaledTime, Time::Now() + scaledSeconds); }

Wait Wait::RealSeconds(double seconds) { return Wait(Kind::kRealTime, Time::RealNow() + seconds); }

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::kCondition);
    wait.condition = std::move(condition);
    return wait;
}

void Wait::await_suspend(Routine::Handle waiting) const {
    RunningRoutine& running = *waiting.promise().running;
    // Awaited routines share their caller's `running`, so the runner resumes the innermost one,
    // not the outer.
    running.innermost = waiting;
    running.wait = this;
    running.waitingSinceFrame = Time::FrameCount();
}

bool Wait::IsOverInFrame() const {
    switch (kind) {
        // The runner has already skipped routines that began waiting in this frame, so a later one
        // has come.
        case Kind::kFrame: return true;
        case Kind::kPhysicsStep: return false;
        case Kind::kScaledTime: return Time::Now() >= deadline;
        case Kind::kRealTime: return Time::RealNow() >= deadline;
        case Kind::kCondition: return condition();
    }
    return false;
}

}  // namespace myriad
