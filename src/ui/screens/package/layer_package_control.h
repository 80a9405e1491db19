#pragma once

#include <memory>
#include <vector>

#include "engine/core/template.h"

namespace myriad {

class AutoSellPanel;
class Button;
class LayerPackageShowControl;
class PerfabHeadView;
class PerfabPackageItem;
class RoleData;
class RoleItem;
class Text;
class Toggle;

/// The package tab: the items in a grid, under the captain and what the captain wears.
class LayerPackageControl final : public Component {
public:
    enum Code {
        kOpenAutoSell = 0,
        kSellTogether = 1,
        kSort = 4,
        kSwitchSet = 5,
        kConfirmAutoSell = 10,
        kCloseAutoSell = 11
    };
    enum SellCode { kLeaveSale = 0, kSellTicked = 1 };

    void OnClick(int code);
    void OnClickSell(int code);
    /// Ticks every unlocked item, or none.
    void OnToggle(bool all);
    /// A touch beside the compare panel.
    void OnEventTriggerMask();

    void Reload();
    /// Sells what the auto-sell switches match.
    void AutoPrice();
    /// The package item that is being compared; may be null.
    const std::shared_ptr<RoleItem>& SelectRoleItem() const;

    Ref<Object> contentPackage, contentHeads;
    Template<PerfabPackageItem> perfabPackageItem;
    Template<PerfabHeadView> perfabHeadView;
    Ref<Text> textCount, textJimpmap;
    Ref<Object> emptyNote;

    Ref<PerfabHeadView> nowHeadView;
    std::vector<Ref<PerfabPackageItem>> ownEquip;  ///< By item class.
    std::vector<Ref<Text>> textLocalAttribute;     ///< Power, stamina, critical chance, critical damage.
    Ref<Button> buttonSwitch;
    Ref<Text> textSwitch;

    Ref<Object> gameObjectMine;  ///< The buttons that give way to the next node.
    Ref<Object> gameObjectSellTogether;
    Ref<Text> textPriceTogether;
    Ref<Button> buttonSellOK;
    Ref<Toggle> toggleSellAll;

    Ref<LayerPackageShowControl> layerPackageShowControl;
    Ref<AutoSellPanel> gameObjectCondition;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnClickPackageItem(PerfabPackageItem& cell);
    void OnClickWornItem(PerfabPackageItem& cell);
    void OnClickHead(const std::shared_ptr<RoleData>& role);

    void ResizeGrid();
    void ShowItems();
    void ShowHeads();
    void ShowWornItems();
    void ShowCaptain();
    void ShowJump();

    bool IsSelling() const { return gameObjectSellTogether->IsShown(); }
    void SetSelling(bool isSelling);
    void ClearTicks();
    /// Forgets ticked items that can no longer be sold, marks the cells of the rest and sums their price.
    void ShowTicks();
    void SellTicked();

    std::vector<Ref<PerfabPackageItem>> listPackageItem;
    std::vector<Ref<PerfabHeadView>> listHeadView;
    /// The package as of the last `Reload`; drops and evolutions change it while the screen is open.
    std::vector<std::shared_ptr<RoleItem>> shownItems;
    /// Ticks belong to items, since those move from cell to cell.
    std::vector<std::shared_ptr<RoleItem>> tickedItems;
};

}  // namespace myriad
