#pragma once

#include "engine/ui/widget.h"

namespace myriad {

/// The root of an interface: a box that covers the screen and is laid out in every frame that changed it.
class Canvas final : public Widget {
private:
    void OnEnable() override { Cover(); }
    void OnLayout() override;
    void Cover();
};

}  // namespace myriad
