#pragma once

#include "engine/core/component.h"

namespace myriad {

class LayerAutoFlyOperation;
class Text;
class Toggle;

/// The main screen's switch of the automatic evolution. Turning it on asks for the level.
class AutoFlySwitch final : public Component {
public:
    /// Shows the switch once an evolution node grants it, in the state that the save holds.
    void Follow();
    void OnEventToggleAutoFly(bool bo);

    Ref<Toggle> toggleAutoFly;
    Ref<Text> txtAutoFly, txtAutoFlyClose;
    Ref<LayerAutoFlyOperation> layerAutoFlyOperation;
};

}  // namespace myriad
