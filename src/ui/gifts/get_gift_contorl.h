#pragma once

#include <string>
#include <vector>

#include "engine/core/template.h"
#include "ui/gifts/perfab_gift_show.h"

namespace myriad {

struct ConfigGift;
struct DeliveredGift;

/// The popup that opens a gift code and shows what it held.
class GetGiftContorl final : public Component {
public:
    Ref<Text> textTitle;
    Ref<Object> gameObjectTip;  ///< The note that gifts went to the storehouse.
    Ref<Object> contentGift;
    Template<PerfabGiftShow> perfabGiftShow;

    /// Delivers the code's gifts, and stores those that cannot be delivered. A code that the table lacks
    /// is stored whole, and gives false.
    bool OpenGift(const std::string& key);

private:
    void OnWake() override;
    void OnDisable() override;

    PerfabGiftShow& AddRow();
    void AddGift(const ConfigGift& gift, const DeliveredGift& made);
    void AddGiftMoney(const BigInteger& money) { AddRow().ShowMoney(money); }
    void AddImageName(std::string_view png, std::string_view text) { AddRow().ShowImageText(png, text); }
    void AddGiftFail(std::string_view code);

    std::string plainTitle;  ///< For a code without a name of its own.
};

}  // namespace myriad
