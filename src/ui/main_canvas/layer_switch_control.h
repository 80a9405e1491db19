#pragma once

#include "engine/core/component.h"

namespace myriad {

/// The tab bar's red points. One that is lit stays lit until `CheckRed`.
class LayerSwitchControl final : public Component {
public:
    void CheckRed();

    /// Whether a card can rise, and whether an achievement can be claimed; the collection screens mirror
    /// them.
    bool redPointCollection = false;
    bool redPointAchievement = false;

    Ref<Object> redPoint;  ///< On the collection tab.
    Ref<Object> redPointSimgame;

private:
    void OnFrame() override;
};

}  // namespace myriad
