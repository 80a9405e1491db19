/*
 * Switches toggles on and off: taps and both setters end in `Change`, which updates the looks and
 * the rest of the group.
 */
#include "engine/ui/toggle.h"

namespace myriad {

void ToggleGroup::Add(Toggle& toggle) {
    toggle.group = this;
    toggles.emplace_back(toggle);
}

void Toggle::SetLooks(Ref<Object> onLook, Ref<Object> offLook) {
    whenOn = onLook;
    whenOff = offLook;
    ShowLook();
}

void Toggle::OnTapped() {
    if (!on || !group || group->allowsNone) SetOn(!on);
}

void Toggle::Change(bool isOn, bool tells) {
    if (on == isOn) return;
    on = isOn;
    ShowLook();
    if (on && group) {
        // Walks a copy, since a listener told on the way may add to the group.
        for (const Ref<Toggle>& other : std::vector(group->toggles)) {
            if (other && other.Get() != this) other->Change(false, tells);
        }
    }
    if (tells) onChange(isOn);
}

void Toggle::ShowLook() const {
    if (whenOn) whenOn->SetShown(on);
    if (whenOff) whenOff->SetShown(!on);
}

}  // namespace myriad
