#pragma once

#include "engine/core/component.h"

namespace myriad {

/// Keeps its box inside the screen's safe area, but for the bottom edge, which the tab bar may touch.
class MainSizeControl final : public Component {
private:
    void OnStart() override;
};

}  // namespace myriad
