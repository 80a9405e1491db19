/*
 * Runs the package screen: item grid, worn items, role heads, bulk sale and auto-sell. The data
 * belongs to GameState; the screen keeps shownItems, a copy of the package list, and OnFrame
 * reloads everything once the two differ. A click on a grid cell ticks the item while selling and
 * otherwise opens it in the compare panel. Every change to the ticks must be followed by
 * ShowTicks, which drops what cannot be selected and works out the price.
 */
#include "ui/screens/package/layer_package_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "state/lookup.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/package/auto_sell_panel.h"
#include "ui/screens/package/item_actions.h"
#include "ui/screens/package/item_sales.h"
#include "ui/screens/package/layer_package_show_control.h"
#include "ui/widgets/perfab_head_view.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

const std::vector<RoleItemPtr>& PackageItems() { return GameState().gameRolePackage.trees; }

}  // namespace

void LayerPackageControl::OnWake() {
    // The worn cells exist from the start and are bound once; grid cells get their callback in
    // ResizeGrid when they are created.
    for (const auto& cell : ownEquip) cell->callback = Bound(*this, &LayerPackageControl::OnClickWornItem);
}

void LayerPackageControl::OnEnable() {
    // Done on every opening, before the auto-sell panel or AutoPrice reads the table.
    GameState().dataSave.saveSetting.MigrateAutoSell();
    Reload();
}

void LayerPackageControl::OnDisable() {
    layerPackageShowControl->Close();
    toggleSellAll->SetOn(false);
}

void LayerPackageControl::OnFrame() {
    // Compares pointers and their order, so added, removed or moved items cause a reload, but a
    // change inside an item does not.
    if (shownItems != PackageItems()) Reload();
    // Reads and clears the flag in one step, so raising it once reloads the compare panel once.
    if (std::exchange(GameState().LookExtendsAttribute, false)) layerPackageShowControl->Reload();
    ShowCaptain();
    ShowJump();
}

void LayerPackageControl::OnClick(int code) {
    switch (code) {
        case kOpenAutoSell:
            gameObjectCondition->Open();
            layerPackageShowControl->Close();
            break;
        case kSellTogether: SetSelling(true); break;
        case kSort:
            GameState().gameRolePackage.Sort();
            Reload();
            // Returns early because sorting has its own sound and the click below would play on
            // top of it.
            return AudioEffectManager::Play("backpackorg");
        case kSwitchSet:
            if (const RoleDataPtr captain = GameState().Captain()) SwitchEquipSet(*captain);
            Reload();
            break;
        case kConfirmAutoSell:
            // Must come before AutoPrice, which sells by the stored table and not by the toggles.
            gameObjectCondition->Store();
            gameObjectCondition->Owner().Hide();
            AutoPrice();
            break;
        case kCloseAutoSell: gameObjectCondition->Owner().Hide(); break;
    }
    AudioEffectManager::PlayClick();
}

void LayerPackageControl::OnEventTriggerMask() { layerPackageShowControl->Close(); }

void LayerPackageControl::AutoPrice() {
    if (SellAutoSellMatches().count > 0) Reload();
}

const RoleItemPtr& LayerPackageControl::SelectRoleItem() const {
    return layerPackageShowControl->rightRoleItem();
}

void LayerPackageControl::OnClickPackageItem(PerfabPackageItem& cell) {
    if (IsSelling()) {
        // Works as a switch: erase returns 0 if the item was not ticked, and only then is it
        // added. ShowTicks then lets the cell decide whether it accepts the tick.
        if (std::erase(tickedItems, cell.roleItem) == 0) tickedItems.push_back(cell.roleItem);
        return ShowTicks();
    }
    AudioEffectManager::Play("eq");
    layerPackageShowControl->ShowRight(cell.roleItem);
}

void LayerPackageControl::OnClickWornItem(PerfabPackageItem& cell) {
    if (IsSelling()) return;
    AudioEffectManager::Play("eq");
    layerPackageShowControl->ShowLeft(cell.roleItem);
    // Empties the right card, so an item chosen earlier from the package does not stay beside the
    // worn one.
    layerPackageShowControl->ShowRight(nullptr);
}

void LayerPackageControl::OnClickHead(const RoleDataPtr& role) {
    AudioEffectManager::PlayClick();
    GameState().SelectRole(role);
    Reload();
}

// The order matters: the copy of the list comes first, then the cells for it, then their items.
// ShowTicks reads the items out of the cells and has to follow ShowItems.
void LayerPackageControl::Reload() {
    shownItems = PackageItems();
    ResizeGrid();
    ShowItems();
    ShowTicks();
    ShowHeads();
    ShowWornItems();
}

void LayerPackageControl::ResizeGrid() {
    // A negative package size counts as none. Going from 40 places to 30 destroys the last ten
    // cells, each one before its reference is dropped; growing adds cells at the end.
    const int places = std::max(GameState().countPackage, 0);
    while (std::ssize(listPackageItem) > places) {
        listPackageItem.back()->Owner().Destroy();
        listPackageItem.pop_back();
    }
    while (std::ssize(listPackageItem) < places) {
        PerfabPackageItem& cell = perfabPackageItem.Create(*contentPackage);
        cell.Owner().name = Format("listPackageItem[{0}]", listPackageItem.size());
        cell.callback = Bound(*this, &LayerPackageControl::OnClickPackageItem);
        // Asked by the cell when needed, so the mark follows the compare panel's current item. The
        // function captures this screen, which must outlive its cells.
        cell.isCompared = [this](const RoleItem& item) { return &item == SelectRoleItem().get(); };
        listPackageItem.push_back(cell);
    }
}

void LayerPackageControl::ShowItems() {
    for (std::size_t i = 0; i < listPackageItem.size(); ++i) {
        // Cells past the last item are given null and so become empty places.
        listPackageItem[i]->SetRoleItem(i < shownItems.size() ? shownItems[i] : nullptr);
        listPackageItem[i]->CompareItem();
    }
    textCount->SetText(Format("{0}/{1}", shownItems.size(), GameState().countPackage));
    emptyNote->SetShown(shownItems.empty());
}

void LayerPackageControl::ShowHeads() {
    const std::vector<RoleDataPtr>& roles = GameState().listRoleData;
    while (listHeadView.size() < roles.size()) {
        PerfabHeadView& head = perfabHeadView.Create(*contentHeads);
        head.Owner().name = Format("listHeadView[{0}]", listHeadView.size());
        head.callback = Bound(*this, &LayerPackageControl::OnClickHead);
        listHeadView.push_back(head);
    }
    // Unlike the grid, the row of heads never shrinks: with 5 heads and 3 roles, the last two are
    // loaded with null.
    for (std::size_t i = 0; i < listHeadView.size(); ++i) {
        listHeadView[i]->LoadRoleData(i < roles.size() ? roles[i] : nullptr);
    }
}

void LayerPackageControl::ShowWornItems() {
    const RoleDataPtr captain = GameState().Captain();
    buttonSwitch->SetInteractable(GameState().bonus.nEvolutionEquipGroupB > 0);
    // Sets count from 0 but are shown from 1; without a captain the label also reads 1.
    textSwitch->SetText(std::to_string(captain ? captain->indexEquip() + 1 : 1));
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        ownEquip[kind]->SetRoleItem(captain ? captain->enumEquipIndex(kind) : nullptr);
    }
}

void LayerPackageControl::ShowCaptain() {
    const RoleDataPtr captain = GameState().Captain();
    // The head is loaded only when the captain is another role, while the four values below are
    // rewritten on every frame.
    if (nowHeadView->roleData != captain) nowHeadView->LoadRoleData(captain);
    if (!captain) return;
    textLocalAttribute[0]->SetText(BigIntegerExtends::BToS(captain->role_power_total));
    textLocalAttribute[1]->SetText(BigIntegerExtends::BToS(captain->role_energy_total));
    textLocalAttribute[2]->SetText(RateToPercentText(captain->DoublePercent));
    textLocalAttribute[3]->SetText(RateToPercentText(captain->DoubleValue));
}

void LayerPackageControl::ShowJump() {
    const std::int64_t levels = GameState().GetJumpMap();
    textJimpmap->SetShown(levels > 0);
    if (levels <= 0) return;
    const int essence = GameState().bonus.nEvolutionFlyJumpScore;
    // The shorter text has no place for the second argument. Multiplying as BigInteger avoids
    // overflow: 12 levels at 5 essence pass 60 to DoubleValueScore.
    textJimpmap->SetText(Format(essence != 0 ? "当前可跳{0}关,每次跳跃获得{1}精华" : "当前可跳{0}关", levels,
                                GameState().DoubleValueScore(BigInteger(levels) * essence)));
}

void LayerPackageControl::OnClickSell(int code) {
    if (code == kLeaveSale) SetSelling(false);
    if (code == kSellTicked) SellTicked();
}

void LayerPackageControl::OnToggle(bool all) {
    // Takes every shown item, locked ones included, and leaves the sorting out to ShowTicks.
    // SellItems skips locked items in any case.
    tickedItems = all ? shownItems : std::vector<RoleItemPtr>{};
    ShowTicks();
}

// Ticks are cleared on entering and on leaving. That comes last because it redraws the cells,
// whose hands depend on IsSelling.
void LayerPackageControl::SetSelling(bool isSelling) {
    gameObjectSellTogether->SetShown(isSelling);
    gameObjectMine->SetShown(!isSelling);
    ClearTicks();
}

void LayerPackageControl::ClearTicks() {
    // Set silently and followed by a direct call, so the ticks are cleared even if the toggle was
    // already off.
    toggleSellAll->SetOnSilently(false);
    OnToggle(false);
}

void LayerPackageControl::ShowTicks() {
    std::vector<RoleItemPtr> sellable;
    BigInteger priceScore;
    for (const auto& cell : listPackageItem) {
        cell->gameObjectHand->SetShown(IsSelling() && cell->roleItem && !cell->roleItem->isLock());
        // The selection is set and then read back, so the cell has the last word. The list is
        // rebuilt from the cells that kept their tick, which also drops items no longer in the
        // grid and puts the rest in grid order.
        cell->SetSelected(IndexOf(tickedItems, cell->roleItem) >= 0);
        if (!cell->IsSelected()) continue;
        sellable.push_back(cell->roleItem);
        priceScore += cell->roleItem->Price();
    }
    tickedItems = std::move(sellable);
    // Without a price there is nothing to sell, so the button is disabled and the text asks for a
    // choice.
    buttonSellOK->SetInteractable(priceScore != 0);
    // What the sale will pay, which is more than the items' price when bonuses or multipliers apply.
    textPriceTogether->SetText(priceScore == 0
                                   ? "请选择需要出售的装备"
                                   : Format("总售价:<sprite=1>{0}", GameState().SaleProceeds(priceScore)));
}

void LayerPackageControl::SellTicked() {
    // SellItems receives a copy, so tickedItems stays filled until ClearTicks.
    const Sale sale = SellItems(tickedItems);
    if (sale.paid > 0) {
        MainCanvasControl::IPopText(Format("出售{0}件装备+{1}<sprite=1>", sale.count, sale.paid));
        MainCanvasControl::IAddScoreRunner(buttonSellOK->Owner().WorldPosition(), sale.paid);
        MainCanvasControl::WantSave();
        ClearTicks();
    }
    // Also runs when nothing was paid, which brings grid and ticks back in line with the package.
    Reload();
}

}  // namespace myriad
