#include "engine/core/routine_runner.h"

#include <algorithm>

#include "engine/core/time.h"

namespace myriad {

RoutineId RoutineRunner::Start(const Component& owner, Routine routine) {
    const Routine::Handle handle = routine.handle;
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(
        RunningRoutine{RoutineId{++lastId}, &owner, std::move(routine), handle}));
    handle.promise().running = &running;
    Resume(running);
    return running.id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (const auto& running : routines) running->ended |= running->id == id;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& running : routines) running->ended |= running->owner == &owner;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::ranges::any_of(routines,
                               [id](const auto& running) { return running->id == id && !running->ended; });
}

// Both walks go by index and stop at the old end, since a routine may start others.
void RoutineRunner::ResumeAfterPhysicsStep() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (!running.ended && running.wait->kind == Wait::Kind::kPhysicsStep) Resume(running);
    }
}

void RoutineRunner::ResumeInFrame() {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.ended || running.waitingSinceFrame == Time::FrameCount()) continue;
        if (running.wait->IsOverInFrame()) Resume(running);
    }
}

void RoutineRunner::Sweep() {
    // The locals of a freed routine may start or stop others, so the list is put in order first.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : routines) {
        if (running->ended) ended.push_back(std::move(running));
    }
    std::erase(routines, nullptr);
}

void RoutineRunner::Resume(RunningRoutine& running) {
    running.wait = nullptr;
    running.innermost.resume();
    running.ended |= running.routine.handle.done();
}

}  // namespace myriad
