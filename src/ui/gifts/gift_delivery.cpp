/*
 * Applies one gift row to the player's state and puts gifts into words. DeliverGift branches on
 * the kind; items and roles go through helpers that return null when nothing was made, which
 * becomes an empty result. The returned item, role or card can be named to the player, while
 * GiftCaption describes the kinds that are only an amount or a right.
 */
#include "ui/gifts/gift_delivery.h"

#include "battle/home_land.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "tables/config_description.h"
#include "tables/home_config.h"
#include "tables/row_access.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

RoleItemPtr DeliverItem(const ConfigGift& gift) {
    const std::string* name = DrawEvenly(gift.name);
    return name != nullptr ? GameState().AddRoleItemEx(*name, false) : nullptr;
}

RoleDataPtr DeliverRole(const ConfigGift& gift) {
    GlobalRole& state = GameState();
    // The empty check must stay ahead of the draw, whose result is dereferenced without a null
    // test. With a limit of 10, a tenth role is still added and an eleventh is refused.
    if (gift.name.empty() || std::ssize(state.listRoleData) >= state.limitRoleMax()) return nullptr;
    const ConfigRoleBase& kind =
        ConfigDescription::configHome().configRoleData.RoleBaseForName(*DrawEvenly(gift.name));
    RoleDataPtr role = state.AddNewRole(kind, SaturateToInt(gift.value2), SaturateToInt(gift.value));
    if (role) {
        MainCanvasControl::Instance()->ReloadPlayer();
        HomeLand::Instance()->UpdateRoleList();
    }
    return role;
}

}  // namespace

std::optional<DeliveredGift> DeliverGift(const ConfigGift& gift) {
    GlobalRole& state = GameState();
    DeliveredGift made;
    // Holds made by reference and copies it when called, so a case must fill made before it calls
    // this.
    const auto madeIf = [&](bool delivered) { return delivered ? std::optional(made) : std::nullopt; };
    switch (gift.kind) {
        case KindGift::KG_Money: state.AddMoney(BigIntegerExtends::SToB(gift.txt_value)); return made;
        case KindGift::KG_Score: state.AddScore(gift.value); return made;
        case KindGift::KG_WeaponOne: made.item = DeliverItem(gift); return madeIf(made.item != nullptr);
        case KindGift::KG_ADFree:
            state.SaveADFree(gift.key);
            state.gStringFreeADKey = gift.key;
            return made;
        case KindGift::KG_Role: made.role = DeliverRole(gift); return madeIf(made.role != nullptr);
        case KindGift::KG_Collection:
            made.card = state.AddCollection(gift.txt_value, GiftChips(gift));
            return madeIf(made.card != nullptr);
        case KindGift::KG_Evolution: state.AddEvolution(gift.value); return made;
        case KindGift::KG_ADDices: state.AddDicesAD(SaturateToInt(gift.value)); return made;
        case KindGift::KG_PetEggs: return madeIf(state.AddPetCount(gift.txt_value, 1));
    }
    // A kind outside the cases counts as undelivered.
    return std::nullopt;
}

// Never less than one: a value of 0 or -3 gives 1, and 5 gives 5.
std::int64_t GiftChips(const ConfigGift& gift) { return std::max<std::int64_t>(gift.value, 1); }

std::string GiftCaption(const ConfigGift& gift) {
    switch (gift.kind) {
        case KindGift::KG_Money:
            // The caption parses the text in the same way as the payment in DeliverGift, so both
            // start from one number.
            return Format("{0}X{1}", GlobalRole::M,
                          BigIntegerExtends::BToS(BigIntegerExtends::SToB(gift.txt_value)));
        case KindGift::KG_Score: return Format("{0}X{1}", GlobalRole::S, gift.value);
        case KindGift::KG_ADFree: return "免广告特权";
        case KindGift::KG_Evolution: return Format("科技点X{0}", gift.value);
        case KindGift::KG_ADDices: return Format("金骰子X{0}", gift.value);
        case KindGift::KG_PetEggs: return Format("{0}+1", gift.txt_value);
        default: return gift.key;
    }
}

}  // namespace myriad
