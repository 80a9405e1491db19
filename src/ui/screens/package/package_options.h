#pragma once

#include "engine/core/component.h"

namespace myriad {

class Dropdown;
class Toggle;

/// The options of the equipment sets and of the automatic lock. Each takes effect at once.
class PackageOptions final : public Component {
public:
    void OnEventTogetherEquipt(bool on);
    void OnEventTogetherSwitchEquipt(bool on);
    void OnEventTogetherAutoLockBest(bool on);
    void OnEventTogetherAutoLockBestQ(bool on);
    void OnEventDropDownChange(int level);

    Ref<Toggle> toggleTogether, toggleTogetherSwitch, toggleLockEquiptV, toggleLockEquiptQ;
    Ref<Dropdown> dropdown;

private:
    void OnEnable() override;
};

}  // namespace myriad
