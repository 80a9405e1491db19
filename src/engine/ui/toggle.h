#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace myriad {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    void Add(Toggle& toggle);

    /// Whether a tap on the toggle that is on turns it off. Code can always turn all of them off.
    bool allowsNone = false;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

class Toggle final : public Control {
public:
    bool IsOn() const { return on; }
    /// Tells `onChange` when the state changes, after the others of its group have gone off.
    void SetOn(bool isOn) { Change(isOn, true); }
    void SetOnSilently(bool isOn) { Change(isOn, false); }
    /// The two looks; either may be absent.
    void SetLooks(Ref<Object> onLook, Ref<Object> offLook);

    Signal<bool> onChange;

private:
    friend class ToggleGroup;

    void OnTapped() override;
    void Change(bool isOn, bool tells);
    void ShowLook() const;

    Ref<ToggleGroup> group;
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    bool on = false;
};

}  // namespace myriad
