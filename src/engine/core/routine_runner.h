#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace myriad {

class Component;

struct RunningRoutine {
    RoutineId id;
    const Component* owner;
    Routine routine;
    std::coroutine_handle<> innermost;  ///< The routine itself, or the one that it awaits.
    const Wait* wait = nullptr;         ///< Lives in the suspended coroutine; null while it runs.
    std::int64_t waitingSinceFrame = 0;
    bool ended = false;
};

/// Resumes the routines of all components, in the order they were started.
class RoutineRunner {
public:
    RoutineId Start(const Component& owner, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void ResumeAfterPhysicsStep();
    void ResumeInFrame();
    /// Frees the ended routines. None may be executing.
    void Sweep();

private:
    static void Resume(RunningRoutine& running);

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    std::uint64_t lastId = 0;
};

}  // namespace myriad
