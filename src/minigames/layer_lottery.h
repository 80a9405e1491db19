#pragma once

#include "engine/core/component.h"

namespace myriad {

/// The games tab: the ways into the two mini-games.
class LayerLottery final : public Component {
public:
    /// `code` is a `MainCanvasControl::Game`.
    void OnGameClick(int code);

    Ref<Object> redGame2;  ///< On the pets' card, while eggs wait to be placed.

private:
    void OnFrame() override;
};

}  // namespace myriad
