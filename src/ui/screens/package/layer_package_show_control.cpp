/*
 * Runs the actions offered by two cards that compare equipment. A button code from either card
 * arrives in OnCard, which hands that card's item to a handler. The handler changes the game state
 * through the item actions, and after a success the package screen reloads and the cards are
 * either refreshed or closed. The panel keeps no items of its own: FollowCards derives its
 * visibility and the merge controls from what the cards hold, after each change of a card and on
 * each frame.
 */
#include "ui/screens/package/layer_package_show_control.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/package/equipment_show_control.h"
#include "ui/screens/package/item_actions.h"
#include "ui/screens/package/layer_package_control.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {

void LayerPackageShowControl::OnWake() {
    for (const auto& card : {leftEquipt, rightEquipt}) {
        card->callback = Bound(*this, &LayerPackageShowControl::OnCard);
    }
}

void LayerPackageShowControl::OnFrame() {
    // An automatic evolution can take an item away while its card is open.
    for (const auto& card : {leftEquipt, rightEquipt}) {
        if (card->roleItem && !OwnsItem(card->roleItem)) card->LoadItem(nullptr);
    }
    FollowCards();
}

const RoleItemPtr& LayerPackageShowControl::leftRoleItem() const { return leftEquipt->roleItem; }

const RoleItemPtr& LayerPackageShowControl::rightRoleItem() const { return rightEquipt->roleItem; }

void LayerPackageShowControl::ShowLeft(RoleItemPtr item) {
    leftEquipt->LoadItem(std::move(item));
    FollowCards();
}

void LayerPackageShowControl::ShowRight(RoleItemPtr item) {
    // The left card goes first because the next line moves the item away. Null leaves the left
    // card as it is, so Merge can empty the right card alone.
    if (item) leftEquipt->LoadItem(CaptainsCounterpart(*item));
    rightEquipt->LoadItem(std::move(item));
    FollowCards();
}

void LayerPackageShowControl::Reload() {
    leftEquipt->Reload();
    rightEquipt->Reload();
}

void LayerPackageShowControl::Close() {
    // Both calls are needed, since emptying the right card does not touch the left one.
    ShowLeft(nullptr);
    ShowRight(nullptr);
}

void LayerPackageShowControl::OnEventTouch() {
    AudioEffectManager::PlayCloseUI();
    Close();
}

void LayerPackageShowControl::FollowCards() {
    const RoleItemPtr& left = leftRoleItem();
    const RoleItemPtr& right = rightRoleItem();
    // False as soon as one card is empty, which also keeps CanMerge below from dereferencing a
    // null item.
    const bool isPair = left && right && left->CompareLevel(*right) == 0;
    leftEquipt->gameObjectLevel->SetShown(isPair);
    leftEquipt->btnLevel->SetInteractable(isPair && CanMerge(*left, *right));
    Owner().SetShown(left || right);
}

void LayerPackageShowControl::OnCard(EquipmentShowControl& card, int code) {
    // A copy, not a reference: handlers empty or refill the card while they still use the item.
    const RoleItemPtr item = card.roleItem;
    if (!item) return;
    switch (code) {
        case EquipmentShowControl::kUpgrade:
            return card.IsFullUpgrade() ? UpgradeToTop(item) : UpgradeOnce(item);
        case EquipmentShowControl::kTakeOff: return TakeOff(item);
        case EquipmentShowControl::kEquip: return Equip(item);
        case EquipmentShowControl::kReforge:
            // The item is bound into the callback instead of being read from the card at the
            // answer, when the card may hold another one.
            return MainCanvasControl::Confirm(Bound(*this, &LayerPackageShowControl::Reforge, item),
                                              "装备洗炼", Format("您确定要洗炼[{0}]吗?", item->name));
        case EquipmentShowControl::kMerge: return Merge();
    }
}

void LayerPackageShowControl::UpgradeOnce(const RoleItemPtr& item) {
    const UpgradeResult result = UpgradeItem(item);
    if (result == UpgradeResult::kRaised) ShowImprovement();
    if (result == UpgradeResult::kFailed) MainCanvasControl::IPopText(Format("升级[{0}]失败", item->name));
}

void LayerPackageShowControl::UpgradeToTop(const RoleItemPtr& item) {
    if (!OwnsItem(item)) return;
    const bool hasRisen = UpgradeItemToTop(item) > 0;
    if (hasRisen) ShowImprovement();
    // An item that can still rise after the run means that the run stopped for want of material.
    // One that was already at its top and did not rise gets no message.
    if (item->CanUpgrade()) {
        MainCanvasControl::IPopText(Format("[{0}]不够,升级中断", GlobalRole::S));
    } else if (hasRisen) {
        MainCanvasControl::IPopText("一键升级完成");
    }
}

void LayerPackageShowControl::TakeOff(const RoleItemPtr& item) {
    const RoleDataPtr captain = GameState().Captain();
    if (!captain) return;
    // The failures return here, so the cards stay open and nothing reloads.
    switch (TakeOffItem(*captain, item)) {
        case TakeOffResult::kNotWorn: return MainCanvasControl::IPopText("装备不存在!");
        case TakeOffResult::kPackageFull: return MainCanvasControl::IPopText("装备栏已满，卸下装备失败!");
        case TakeOffResult::kSlotStuck: return MainCanvasControl::IPopText("卸下装备失败!");
        case TakeOffResult::kDone: break;
    }
    AudioEffectManager::Play("eck");
    layerPackageControl->Reload();
    Close();
}

void LayerPackageShowControl::Equip(const RoleItemPtr& item) {
    const RoleDataPtr captain = GameState().Captain();
    if (!captain || !OwnsItem(item)) return;
    // Only the sound depends on success; the reload and the closing follow either way.
    if (EquipItem(*captain, item)) AudioEffectManager::Play("eck");
    layerPackageControl->Reload();
    Close();
}

void LayerPackageShowControl::Reforge(const RoleItemPtr& item) {
    if (ReforgeItem(item)) ShowImprovement();
}

void LayerPackageShowControl::Merge() {
    if (!MergeItems(leftRoleItem(), rightRoleItem())) return;
    // The left card keeps its item, which ShowImprovement then draws with its new values.
    ShowRight(nullptr);
    ShowImprovement();
}

void LayerPackageShowControl::ShowImprovement() {
    AudioEffectManager::Play("epup");
    layerPackageControl->Reload();
    Reload();
}

}  // namespace myriad
