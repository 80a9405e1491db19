#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace myriad {

class Object;

/// Whether the player has visual effects on.
bool EffectsAreOn();

/// Particle objects that follow the visual-effects switch.
class EffectSwitch {
public:
    std::vector<Ref<Object>> particleSystemOpens;   ///< Switched once, at the start.
    std::vector<Ref<Object>> particleSystemUpdate;  ///< Kept in step; shown in the template.

    void Begin();
    void Update();

private:
    bool isFEOpen = true;
};

}  // namespace myriad
