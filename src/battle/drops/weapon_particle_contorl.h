#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace myriad {

class ParticleSystem;

/// The sparkle of a drop.
class WeaponParticleContorl final : public Component {
public:
    Ref<ParticleSystem> particleSystem;

    void SetStartColor(Color color);
};

}  // namespace myriad
