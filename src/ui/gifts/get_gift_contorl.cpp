/*
 * Redeems a gift code and shows one row for each result. `OpenGift` looks the code up, passes its
 * gifts to `DeliverGift`, and hands what was made to `AddGift` or stores the failure in the save.
 * Rows go through `AddRow`, which also shows the panel, and `OnDisable` removes them and restores
 * the title kept by `OnWake`.
 */
#include "ui/gifts/get_gift_contorl.h"

#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "tables/collection_config.h"
#include "tables/config_description.h"
#include "ui/gifts/gift_delivery.h"

namespace myriad {

void GetGiftContorl::OnWake() { plainTitle = textTitle->GetText(); }

void GetGiftContorl::OnDisable() {
    contentGift->DestroyChildren();
    gameObjectTip->Hide();
    textTitle->SetText(plainTitle);
}

bool GetGiftContorl::OpenGift(const std::string& key) {
    const ConfigGiftCode& table = ConfigDescription::configPackage().configGiftCode;
    SaveGiftPack& storehouse = GameState().dataSave.saveGiftPack;
    const ConfigGiftCodeOne* code = table.findCode(key);
    if (code == nullptr) {
        // An unknown code is kept whole in the save, since there are no gift keys to store with
        // it.
        storehouse.AddKey(key);
        AddGiftFail(key);
        return false;
    }
    for (const std::string& giftKey : code->gifts) {
        const ConfigGift* gift = table.findGift(giftKey);
        // A key without a row in `treeGifts` is skipped, with no failure row and nothing stored.
        if (gift == nullptr) continue;
        if (const auto made = DeliverGift(*gift)) {
            AddGift(*gift, *made);
        } else {
            // Stored by code and gift key, so one failed gift does not hold up the others.
            storehouse.AddGift(key, giftKey);
            AddGiftFail(key);
        }
    }
    // The panel may still be hidden here if no gift produced a row.
    if (Owner().IsShown()) textTitle->SetText(code->name);
    // True means that the code is known, even when some of its gifts failed.
    return true;
}

PerfabGiftShow& GetGiftContorl::AddRow() {
    Owner().Show();
    return perfabGiftShow.Create(*contentGift);
}

void GetGiftContorl::AddGift(const ConfigGift& gift, const DeliveredGift& made) {
    // Role and card rows dereference `made`, so a delivery of those kinds has to fill in `role` or
    // `card`.
    switch (gift.kind) {
        case KindGift::KG_Money: return AddGiftMoney(BigIntegerExtends::SToB(gift.txt_value));
        case KindGift::KG_Score: return AddRow().ShowScore(gift.value);
        case KindGift::KG_WeaponOne: return AddRow().ShowRoleItem(made.item);
        case KindGift::KG_ADFree: return AddRow().ShowADFree();
        case KindGift::KG_Role: return AddRow().ShowRoleData(*made.role);
        case KindGift::KG_Collection: {
            const ConfigCollectionItem& card = *made.card->collectionItem;
            return AddImageName(card.icon, Format("[{0}]X{1}", card.name, GiftChips(gift)));
        }
        case KindGift::KG_Evolution: return AddImageName(gift.txt_value, GiftCaption(gift));
        case KindGift::KG_ADDices:
        case KindGift::KG_PetEggs: return AddImageName(gift.icon, GiftCaption(gift));
    }
}

void GetGiftContorl::AddGiftFail(std::string_view code) {
    AddRow().ShowFail(code);
    gameObjectTip->Show();
}

}  // namespace myriad
