#pragma once

#include <string>

#include "engine/ui/pointer_target.h"

namespace myriad {

/// What the player operates. It sinks under the finger, and is grey and deaf while not interactable.
class Control : public PointerTarget {
public:
    void SetInteractable(bool on) { interactable = on; }
    bool IsInteractable() const { return interactable; }
    /// The texts shown on it, without tags, one a line; those of controls inside it are left out.
    std::string Label() const;

    bool sinks = true;

protected:
    /// The finger was lifted on the control.
    virtual void OnTapped() {}

    void OnDisable() override { pressed = false; }
    void OnDrawState(DrawState& state) override;
    void OnPress(Vec2) override { pressed = interactable; }
    void OnDrag(Vec2 point) override { pressed = interactable && Covers(point); }
    void OnRelease(Vec2 point) override;
    void OnCancel() override { pressed = false; }

private:
    bool interactable = true;
    bool pressed = false;  ///< The finger is down on it and has not slid off.
};

}  // namespace myriad
