/*
 * Claims one stored gift and tells the player the outcome. GetGift finds the gift in the save,
 * ClaimGift looks it up in the table and delivers it, and the toast is shown for success and
 * failure alike. Only a success removes the gift from the save, informs the list and destroys the
 * row.
 */
#include "ui/gifts/perfab_warehouse_gift.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "tables/config_description.h"
#include "ui/gifts/gift_delivery.h"

namespace myriad {
namespace {

struct Claim {
    bool succeeded;
    std::string toast;
};

const char* FailureText(const ConfigGift& gift) {
    // With no names to draw from, lack of room is not the cause, so such a gift falls through to
    // the general error.
    if (gift.kind == KindGift::KG_WeaponOne && !gift.name.empty())
        return "装备栏已满，请整理后，再尝试领取！";
    if (gift.kind == KindGift::KG_Role && !gift.name.empty()) return "角色栏已满，请留出空位后，再尝试领取！";
    if (gift.kind == KindGift::KG_Collection) return "藏品不存在，请更新客户端后再尝试！";
    return "礼包错误！请联系客服！";
}

std::string SuccessText(const ConfigGift& gift, const DeliveredGift& made) {
    if (made.card) return Format("领取礼包成功,获得[{0}]X{1}", gift.txt_value, GiftChips(gift));
    return Format("领取礼包成功,获得[{0}]", made.item   ? made.item->name
                                            : made.role ? made.role->nickname()
                                                        : GiftCaption(gift));
}

/// An egg that has lain in the storehouse comes out as a grown pet.
Claim ClaimPet(const ConfigGift& gift) {
    const auto pet = std::make_shared<SaveCultivationPet>();
    pet->name = gift.txt_value;
    // The table is checked before the pet enters the save, so an unknown name changes nothing.
    if (pet->configPetCultivation() == nullptr) return {false, "物品不存在，请更新客户端后再尝试！"};
    pet->initEntry();
    GameState().saveGameCultivation().listCultivationPet.push_back(pet);
    return {true, GiftCaption(gift)};
}

Claim ClaimGift(const std::string& giftKey) {
    const ConfigGift* gift = ConfigDescription::configPackage().configGiftCode.findGift(giftKey);
    if (gift == nullptr) return {false, "礼包不存在，请更新最新客户端，再领取！"};
    // Eggs branch off here because DeliverGift would add to the pet count instead of making a
    // grown pet.
    if (gift->kind == KindGift::KG_PetEggs) return ClaimPet(*gift);
    const auto made = DeliverGift(*gift);
    return {made.has_value(), made ? SuccessText(*gift, *made) : FailureText(*gift)};
}

}  // namespace

void PerfabWarehouseGift::OnStart() {
    text->SetText(saveGiftOne ? Format("{0}-{1}", saveGiftOne->giftCode, saveGiftOne->giftKey)
                              : Format("未知礼包-{0}", txtGiftKey));
    button->SetInteractable(saveGiftOne.has_value());
}

bool PerfabWarehouseGift::GetGift() {
    std::vector<SaveGiftOne>& stored = GameState().dataSave.saveGiftPack.listGifts;
    // An empty saveGiftOne equals no stored gift, so a row for an unknown code ends at the check
    // below.
    const auto entry = std::find(stored.begin(), stored.end(), saveGiftOne);
    if (entry == stored.end()) return false;
    const Claim claim = ClaimGift(entry->giftKey);
    GameState().Host().PopText(claim.toast);
    if (!claim.succeeded) return false;
    // The erase comes before the callback, because the storehouse's Refresh reads this same list
    // to set its button.
    stored.erase(entry);
    callback(*this);
    Owner().Destroy();
    return true;
}

}  // namespace myriad
