#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine_runner.h"
#include "engine/core/singleton.h"

namespace myriad {

/// Keeps, for each phase, the enabled components that want it, so that hidden ones cost nothing.
class Scheduler : public Singleton<Scheduler> {
public:
    enum class AppEvent { kPause, kResume, kQuit };

    Scheduler() { BecomeInstance(); }

    void Enlist(Component& component);
    void Dismiss(Component& component);
    void Decline(Component& component, Phase phase);

    void RunStarts();
    /// Calls the components in the order they were enabled.
    void Run(Phase phase);
    /// Like `Run`, but a component enabled on the way gets this frame too, so nothing is drawn unfilled.
    void RunFrames();
    /// Closes the holes of a phase that this frame may not run, so that its list cannot grow for ever.
    void Tidy(Phase phase);
    static void Tell(Object& root, AppEvent event);

    RoutineRunner routines;

private:
    /// Leaving makes a hole, so that a walk is never disturbed; the holes close before the next walk.
    struct List {
        std::vector<Component*> members;
        bool hasHoles = false;
    };

    void Join(Component& component);
    void Leave(Component& component, std::size_t phase);
    std::vector<Component*>& Compacted(Phase phase);

    std::array<List, Component::kPhases> lists;
    std::vector<Ref<Component>> starting;
};

}  // namespace myriad
