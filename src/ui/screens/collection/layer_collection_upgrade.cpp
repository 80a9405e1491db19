/*
 * Shows one card and lets the player raise it, turn its chips into chests or convert them into
 * another card of its group. Open stores the card and the callback, then Reload picks either the
 * raising controls or the trading ones. While the conversion window is shown, OnFrame keeps its
 * figures current, and each target made by OpenConversion leads back to Convert. Changes that
 * succeed pass through ReportChange, which redraws the panel before it tells the opener.
 */
#include "ui/screens/collection/layer_collection_upgrade.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/card_actions.h"
#include "ui/screens/collection/perfab_collection_card.h"
#include "ui/screens/collection/perfab_collection_change.h"
#include "ui/screens/collection/perfab_star_level.h"

namespace myriad {
namespace {

// A card without a current price row, or of a kind the switch doesn't list, gets the bad-data text
// instead of a number. The percentage is cut to a whole number by integer storage, so a bonus of
// 2.5% would read as 2%.
std::string DescribeBonus(const RoleCollection& card) {
    constexpr const char* kBadData = "数据错误";
    const ConfigCollectionPrice* row = card.NowCollectionPrice();
    if (!row) return kBadData;
    const bool canRise = card.NextCollectionPrice() != nullptr;
    const std::int64_t percent = row->value / kRatePerPercent;
    // The success rate is added only while a next price row exists, since at the top level there
    // is nothing left to attempt.
    const auto share = [&](std::string_view word) {
        if (!canRise) return Format("{0}+{1}%", word, percent);
        return Format("{0}+{1}%<br><br>成功率:{2}%", word, percent, card.PercentUpgrade() / kRatePerPercent);
    };
    switch (card.collectionItem->kind) {
        using enum ValueCollection;
        case VC_Power_Percent: return share(GlobalRole::P);
        case VC_Energy_Percent: return share(GlobalRole::E);
        case VC_Money_Percent: return share(GlobalRole::M);
        // Cards of these two kinds are meant to have a single level.
        case VC_Double_Value: return canRise ? kBadData : Format("暴击伤害+{0}%", percent);
        case VC_Jump: return canRise ? kBadData : Format("跳关+{0}", row->value);
        case VC_None: return "无";
    }
    return kBadData;
}

}  // namespace

// The record must be stored before Reload, which dereferences it. The callback must not be empty,
// because ReportChange calls it without a check and an empty std::function throws.
void LayerCollectionUpgrade::Open(PerfabCollectionCard& card, Callback onReport) {
    callback = std::move(onReport);
    perfabCollectionCard = card;
    roleCollection = card.roleCollection;
    icon->SetSprite(roleCollection->collectionItem->icon);
    textName->SetText(roleCollection->Key());
    Owner().Show();
    Reload();
}

// A next price row decides which controls appear: with one, only the upgrade button; without one,
// only the chest and conversion buttons. Each branch fills in only the texts of its own controls.
void LayerCollectionUpgrade::Reload() {
    const RoleCollection& card = *roleCollection;
    const bool canRise = card.NextCollectionPrice() != nullptr;
    button->SetShown(canRise);
    buttonToBox->SetShown(!canRise);
    buttonChange->SetShown(!canRise);
    if (canRise) {
        button->SetInteractable(card.CanUpgrade());
        textChips->SetText(Format("({0}/{1})", card.Chips(), card.ChipsLevel()));
    } else {
        // Chests need at least one chip, while conversion needs enough for one whole exchange.
        buttonToBox->SetInteractable(card.Chips() > 0);
        buttonChange->SetInteractable(card.Chips() >= ConversionRate());
        textChange->SetText(Format("藏品转换({0})", card.Chips()));
        textConversion->SetText(Format("兑换比例{0}/1", ConversionRate()));
    }
    textInfo->SetText(Format("加成:{0}<br><br>说明:{1}", DescribeBonus(card), card.collectionItem->info));
    ShowCardStars(card, aryfabStarLevels, *gameObjectRedStar, *textStars);
}

// Recomputed on each frame while the window is open, so a new multiplier or a finished conversion
// shows without a separate refresh. The cost comes from the amount gained, not from the
// multiplier: 7 gained at a rate of 5 would show 35 needed.
void LayerCollectionUpgrade::OnFrame() {
    if (!gameObjectChange->IsShown()) return;
    const std::int64_t gained = ConvertibleChips(*roleCollection, valueDouble);
    textRechargeDesc[0]->SetText(Format("兑换倍数:{0}", valueDouble));
    textRechargeDesc[1]->SetText(Format("兑换数量:{0}", gained));
    textRechargeDesc[2]->SetText(Format(gained < 1 ? "需要碎片:<color=red>{0}<color=red>" : "需要碎片:{0}",
                                        gained * ConversionRate()));
    textRechargeDesc[3]->SetText(Format("剩余碎片:{0}", roleCollection->Chips()));
}

// The argument is ignored and the toggles are read instead, so the result is the same whichever
// toggle raised the event. With neither the second nor the third on, the multiplier falls back to
// 1.
void LayerCollectionUpgrade::OnEventToggle(bool) {
    valueDouble = toggles[1]->IsOn() ? 10 : toggles[2]->IsOn() ? 100 : 1;
}

void LayerCollectionUpgrade::OnClick(int code) {
    AudioEffectManager::PlayClick();
    switch (code) {
        case kUpgrade: Upgrade(); break;
        case kOpenConversion: OpenConversion(); break;
        case kToChests:
            if (TurnChipsIntoChests(*roleCollection)) ReportChange(kChanged);
            break;
    }
}

void LayerCollectionUpgrade::Upgrade() {
    const CardRise result = RaiseCard(*roleCollection);
    // A refusal ends silently. A failed attempt still counts as a change and is reported like a
    // success.
    if (result == CardRise::kRefused) return;
    MainCanvasControl::IPopText(Format(
        result == CardRise::kRaised ? "藏品[{0}]升级成功!" : "藏品[{0}]升级失败!", roleCollection->Key()));
    ReportChange(kChanged);
}

void LayerCollectionUpgrade::OpenConversion() {
    if (roleCollection->Chips() < ConversionRate()) {
        MainCanvasControl::IPopText("兑换数量不足");
        return;
    }
    // The list is emptied as the old targets are taken out of it, so it holds no destroyed widgets
    // when the new ones are added.
    for (const auto& target : std::exchange(ListCollectionChange, {})) target->Owner().Destroy();
    gameObjectChange->Show();
    for (const ConfigCollectionItem& row : roleCollection->roleCollectionGroup->group->trees) {
        // The card itself is left out, so it can't be converted into itself.
        if (row.name == roleCollection->Key()) continue;
        PerfabCollectionChange& target = perfabCollectionChange.Create(*contentChange);
        target.icon->SetSprite(row.icon);
        target.textName->SetText(row.name);
        // The lambda keeps its own copy of the name and looks the record up on click, so it
        // doesn't depend on the loop's row.
        target.callback = [self = Ref(*this), name = row.name](PerfabCollectionChange&) {
            self->Convert(name);
        };
        ListCollectionChange.push_back(target);
    }
}

// The target is checked before it is dereferenced. A gain of zero is treated as too few chips and
// reports nothing. The window isn't closed here, so the player can convert again.
void LayerCollectionUpgrade::Convert(const std::string& targetName) {
    AudioEffectManager::PlayClick();
    const RoleCollectionPtr target = GameState().FindRoleCollection(targetName);
    if (!target) {
        MainCanvasControl::IPopText(Format("兑换藏品[{0}]失败", targetName));
    } else if (const std::int64_t gained = ConvertChips(*roleCollection, *target, valueDouble); gained > 0) {
        MainCanvasControl::IPopText(Format("兑换藏品[{0}]+{1}", targetName, gained));
        ReportChange(kConverted);
    } else {
        MainCanvasControl::IPopText("兑换失败，藏品碎片不足");
    }
}

void LayerCollectionUpgrade::ReportChange(Report report) {
    Reload();
    MainCanvasControl::ICheckRed();
    callback(*this, report);
}

}  // namespace myriad
