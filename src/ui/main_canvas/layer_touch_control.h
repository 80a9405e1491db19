#pragma once

#include "engine/core/component.h"

namespace myriad {

/// Hands the finger on the battle area to the ship's gun: a press fires once, a held finger keeps firing.
class LayerTouchControl final : public Component {
private:
    void OnAttach() override;
};

}  // namespace myriad
