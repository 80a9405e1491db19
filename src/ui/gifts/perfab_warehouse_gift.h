#pragma once

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "state/save/save_gift_pack.h"

namespace myriad {

class Button;
class Text;

/// A row of the storehouse: a stored gift, or a code that the gift table does not know.
class PerfabWarehouseGift final : public Component {
public:
    Ref<Text> text;
    Ref<Button> button;

    std::optional<SaveGiftOne> saveGiftOne;
    std::string txtGiftKey;  ///< The unknown code, for a row without a gift.
    /// Told when the gift has been claimed.
    std::function<void(PerfabWarehouseGift&)> callback;

    /// Claims the gift and removes the row. When that fails the gift stays, and a toast says why.
    bool GetGift();

private:
    void OnStart() override;
};

}  // namespace myriad
