/*
 * Builds the package tab around one LayerPackageControl. PackageTab attaches the control first,
 * then passes it to helpers that bind its fields to the captain's card, the item grid and the two
 * bars, and that route taps back to it by code. The heads row and the grid start empty; the
 * control gets factories for their cells. The compare panel and both dialogs are added after the
 * page, as its siblings.
 */
#include "scenes/screens/package/package_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "scenes/widgets/item_cell.h"
#include "ui/screens/package/auto_sell_panel.h"
#include "ui/screens/package/layer_package_control.h"
#include "ui/screens/package/layer_package_show_control.h"
#include "ui/widgets/perfab_head_view.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

constexpr float kCellSide = 104;
constexpr float kButtonHeight = 72;

Node Sending(LayerPackageControl& package, LayerPackageControl::Code code, Node button) {
    return button.OnTap(package, &LayerPackageControl::OnClick, code);
}

// Binds textLocalAttribute four times, in the order strength, vitality, critical chance, critical
// damage. With two columns the first pair forms the upper row; reordering the list also changes
// which value text is bound first.
Node CaptainAttributes(LayerPackageControl& package) {
    const Node grid = Grid({.gap = 4, .columns = 2});
    for (const auto& [icon, label] : {std::pair{"icons/attack", "力量"},
                                      {"icons/life", "体质"},
                                      {"icons/critical", "暴击几率"},
                                      {"icons/critical_damage", "暴击伤害"}}) {
        grid.Add(Row({.gap = 6, .padding = {10, 0}}, Icon(icon, 28),
                     Fact(label, Value().BIND(package.textLocalAttribute)).Grow()));
    }
    return Well(grid).Padding({4, 6});
}

Node CaptainCard(LayerPackageControl& package) {
    const Node row = Row({.gap = 10}, RoleHead(kCellSide).BIND(package.nowHeadView), Spacer());
    // Binds ownEquip once per slot: weapon, armour, ring. The order of this list is the order in
    // which the field meets the cells.
    for (const char* slot : {"icons/slot_weapon", "icons/slot_armor", "icons/slot_ring"}) {
        row.Add(ItemCell(kCellSide, slot).BIND(package.ownEquip));
    }
    const Node face = Column({.justify = Align::kCentre}, ButtonLabel("装备组").TextSize(20),
                             Row({.gap = 6, .justify = Align::kCentre}, Icon("icons/refresh", 32),
                                 ButtonLabel().TextSize(32).BIND(package.textSwitch)));
    // The spacer here and the one after the head share the free width, which keeps the three slots
    // between head and button.
    row.Add(Spacer(), Sending(package, LayerPackageControl::kSwitchSet, ToneButton(Tone::kBlue, face))
                          .Size(124, 96)
                          .BIND(package.buttonSwitch));
    return Card(Column({.gap = 10}, row, CaptainAttributes(package)));
}

Node ItemGrid(LayerPackageControl& package) {
    const Node header =
        Row({.gap = 8, .padding = {8, 0}}, Caption("背包容量"), Value().BIND(package.textCount),
            Caption().TextColor(palette::kEssence).RightAligned().Grow().BIND(package.textJimpmap));
    // Six cells of 104 and five gaps of 7 need a width of 659 before padding, so a change to
    // kCellSide or to the columns has to be checked against the page width.
    const Node cells = Grid({.gap = 7, .padding = {8, 4}, .columns = 6}).BIND(package.contentPackage);
    // Added to the Well rather than to the scrolled grid, so the note stays centred in the frame
    // and takes no cell.
    const Node note = Sign(EmptyNote("icons/tab_package", "背包里还没有装备<br>击败怪物就有机会获得"));
    return Column({.gap = 4}, header,
                  Well(Scroll(cells))
                      .Padding({4, 8})
                      .Add(note.Pin(Align::kCentre, Align::kCentre).BIND(package.emptyNote))
                      .Grow());
}

// The first three buttons send a code to the package. The last one opens the options node
// directly, which is why that node must exist before this bar is built.
Node Functions(LayerPackageControl& package, Node options) {
    const auto button = [&](LayerPackageControl::Code code, Tone tone, const char* icon, const char* text) {
        return Sending(package, code, IconButton(tone, icon, text));
    };
    // The weights 4, 4, 3 and 3 give the buttons with four-character labels more room than those
    // with two.
    return Row({.gap = 8, .align = Align::kStretch},
               button(LayerPackageControl::kSellTogether, Tone::kGold, "icons/sell", "批量出售").Grow(4),
               button(LayerPackageControl::kOpenAutoSell, Tone::kBlue, "icons/auto_sell", "自动出售").Grow(4),
               button(LayerPackageControl::kSort, Tone::kBlue, "icons/sort", "整理").Grow(3),
               IconButton(Tone::kDark, "icons/settings", "选项").OnTap(Opens(options)).Grow(3))
        .Height(kButtonHeight);
}

Node SaleBar(LayerPackageControl& package) {
    // Uses SellCode and OnClickSell, a separate set of codes from those that Sending passes to
    // OnClick.
    const auto sending = [&](LayerPackageControl::SellCode code, Node button) {
        return button.Size(124, kButtonHeight).OnTap(package, &LayerPackageControl::OnClickSell, code);
    };
    return Row({.gap = 8},
               CheckBox("全选").BIND(package.toggleSellAll).OnToggle(package, &LayerPackageControl::OnToggle),
               Value().TextColor(palette::kEssence).Centred().Grow().BIND(package.textPriceTogether),
               sending(LayerPackageControl::kLeaveSale, DarkButton("返回")),
               sending(LayerPackageControl::kSellTicked, RedButton("出售")).BIND(package.buttonSellOK));
}

}  // namespace

Node PackageTab() {
    const Node root = ScreenRoot();
    // The control comes before its parts because every helper below binds to its fields or
    // handlers.
    auto& package = root.Attach<LayerPackageControl>();
    package.perfabPackageItem = [] { return ItemCell(kCellSide); };
    package.perfabHeadView = [] { return RoleHeadButton(68); };

    // Built early because Functions needs it as a target, but added to the root last.
    const Node options = PackageOptionsDialog();
    const Node heads = Well(Row({.gap = 7}).BIND(package.contentHeads)).Padding({11, 12, 11, 8});
    // The function bar and the sale bar end the same column and are bound separately. The sale bar
    // starts hidden, so the two can trade places while the grid takes the remaining height.
    const Node content = Column({.gap = 10}, heads, CaptainCard(package), ItemGrid(package).Grow(),
                                Functions(package, options).BIND(package.gameObjectMine),
                                SaleBar(package).Hidden().BIND(package.gameObjectSellTogether));
    return root.Add(Page("背包", {.onClose = BackToHome, .tool = HelpButton("装备说明")}, content),
                    ComparePanel(package).BIND(package.layerPackageShowControl),
                    AutoSellDialog(package).BIND(package.gameObjectCondition), options);
}

}  // namespace myriad
