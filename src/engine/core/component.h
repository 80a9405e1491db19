#pragma once

#include <array>
#include <cstdint>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace myriad {

class Object;
class Painter;
struct DrawState;

/// The recurring calls of a frame, in their order.
enum class Phase { kPhysicsStep, kSimulate, kFrame, kAnimate, kLayout, kBeforeDraw, kCount };

/// Behaviour attached to an object. A component pays only for the recurring hooks that it overrides.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *owner; }

    /// Whether the object is active and the component is switched on.
    bool IsEnabled() const { return enabled; }
    /// Switches this component alone; its routines go on.
    void SetEnabled(bool on);

    /// Runs `routine` up to its first wait. It ends when the object is hidden or destroyed; on an object
    /// that is not active it never begins.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines();
    bool IsRoutineRunning(RoutineId id) const;

protected:
    /// When the component joins its object, active or not; for adding the components that it needs.
    virtual void OnAttach() {}
    /// Once, when the object is first active. Parents wake before children, and siblings in their order.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics step, after the creator has filled the component.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Once, at the end, for a component that has woken. All that is destroyed with it still exists.
    virtual void OnDestroy() {}

    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnAppQuit() {}

    /// A child was added, removed, moved, shown or hidden.
    virtual void OnChildrenChanged() {}
    /// Changes how this object and all below it are drawn.
    virtual void OnDrawState(DrawState&) {}
    virtual void OnDraw(Painter&, const DrawState&) {}

private:
    friend class Object;
    friend class Scheduler;
    friend class TreePainter;

    virtual void OnPhysicsStep() { Decline(Phase::kPhysicsStep); }
    /// In every physics step, after all `OnPhysicsStep` calls: the time for a physics world to advance.
    virtual void OnSimulate() { Decline(Phase::kSimulate); }
    virtual void OnFrame() { Decline(Phase::kFrame); }
    /// After the frame callbacks and the routines.
    virtual void OnAnimate() { Decline(Phase::kAnimate); }
    virtual void OnLayout() { Decline(Phase::kLayout); }
    /// Only in frames that are drawn, so for looks alone.
    virtual void OnBeforeDraw() { Decline(Phase::kBeforeDraw); }

    /// Reached when the hook of `phase` is not overridden: the component is never called for it again.
    void Decline(Phase phase);
    void Wake();
    /// Enables or disables the component to match its object.
    void Refresh();

    static constexpr std::size_t kPhases = static_cast<std::size_t>(Phase::kCount);

    Object* owner = nullptr;
    std::int64_t lastFrame = -1;
    std::array<std::uint32_t, kPhases> places{};  ///< 1 + the index in each phase's list; 0 when not in it.
    std::uint8_t declined = 0;                    ///< One bit a phase.
    bool switchedOn = true;
    bool awake = false;
    bool enabled = false;
    bool started = false;
    bool hasRoutines = false;
};

}  // namespace myriad
