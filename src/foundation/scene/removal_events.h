#pragma once

#include "engine/core/object.h"

// Components that let a widget or an animation event remove an object.

namespace myriad {

class DestroyEventControl final : public Component {
public:
    Ref<Object> gameObjectTarget;

    void OnEvent() {
        if (gameObjectTarget) gameObjectTarget->Destroy();
    }
    void OnEventTriggerClick() { OnEvent(); }
};

class DeathEvent final : public Component {
public:
    Ref<Object> gameObjectSender;  ///< When empty, the component's own object goes.

    void OnEventDestory() { (gameObjectSender ? *gameObjectSender : Owner()).Destroy(); }
};

}  // namespace myriad
