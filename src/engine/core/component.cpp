/*
 * Keeps a component's enabled state in step with its object and its own switch, and passes its
 * routines to the scheduler. Wake must come before Refresh can enable anything, since Refresh also
 * asks for `awake`.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/scheduler.h"

namespace myriad {

void Component::SetEnabled(bool on) {
    switchedOn = on;
    Refresh();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner->IsActive()) return {};
    hasRoutines = true;
    return Scheduler::Instance()->routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Scheduler::Instance()->routines.Stop(id); }

void Component::StopRoutines() {
    // The flag spares components that never started a routine the call to the scheduler.
    if (std::exchange(hasRoutines, false)) Scheduler::Instance()->routines.StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const { return Scheduler::Instance()->routines.IsRunning(id); }

void Component::Decline(Phase phase) { Scheduler::Instance()->Decline(*this, phase); }

void Component::Wake() {
    if (awake || !owner->IsActive()) return;
    awake = true;
    OnWake();
}

void Component::Refresh() {
    const bool wanted = awake && switchedOn && owner->IsActive();
    if (wanted == enabled) return;
    // Set before the hooks run, so a hook that calls SetEnabled compares against the new state.
    enabled = wanted;
    if (enabled) {
        Scheduler::Instance()->Enlist(*this);
        OnEnable();
    } else {
        Scheduler::Instance()->Dismiss(*this);
        OnDisable();
    }
}

}  // namespace myriad
