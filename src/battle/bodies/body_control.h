#pragma once

#include "battle/effects/effect_switch.h"
#include "engine/core/component.h"

namespace myriad {

/// Lets the particles of a role's body follow the visual-effects switch.
class BodyControl final : public Component, public EffectSwitch {
private:
    void OnStart() override { Begin(); }
    void OnFrame() override { Update(); }
};

}  // namespace myriad
