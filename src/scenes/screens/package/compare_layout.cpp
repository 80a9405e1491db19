/*
 * Builds the overlay that shows the worn item beside one from the bag. ComparePanel attaches a
 * LayerPackageShowControl to the root and gives it two cards from EquipmentCard. Each card
 * attaches its own EquipmentShowControl, and the helpers bind their nodes to its fields and send
 * taps back to its handlers. Most texts start empty and are reached later through those bound
 * fields.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/screens/package/package_layout.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "scenes/widgets/item_cell.h"
#include "state/save/save_game_tool.h"
#include "ui/screens/package/equipment_show_control.h"
#include "ui/screens/package/layer_package_control.h"
#include "ui/screens/package/layer_package_show_control.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

constexpr int kEntrySlots = 5;
constexpr float kCardWidth = 350;

Node Sending(EquipmentShowControl& card, EquipmentShowControl::Code code, Node button) {
    return button.MinHeight(68).OnTap(card, &EquipmentShowControl::OnClick, code);
}

Node Line() { return Label({}, {.size = 20, .wrap = true, .lineHeight = 1.3f}); }

// Reads isLeft while building, so the badge never changes afterwards: green with 已装备 on the left
// card, blue with 背包中 on the right.
Node Header(EquipmentShowControl& card) {
    const Node place = Patch(Color::Hex(card.isLeft ? 0x2f9e4f : 0x3a7bf0),
                             Value(card.isLeft ? "已装备" : "背包中").TextSize(20));
    return Row({.gap = 10}, ItemCell(92).BIND(card.packageItem),
               Column({.gap = 6}, Heading().Outlined().BIND(card.textName),
                      Row({.gap = 10}, place.Height(34), Caption().BIND(card.textPosition)))
                   .Grow());
}

Node Entries(EquipmentShowControl& card) {
    // A const Node still accepts children: Add changes the node it refers to, not the variable.
    const Node lines =
        Column({.gap = 8}, Value().TextColor(palette::kMoney).Wrapped().BIND(card.textAttribute));
    // Binds textNormal once per slot, from top to bottom, so the field meets kEntrySlots lines in
    // display order.
    for (int slot = 0; slot < kEntrySlots; ++slot) lines.Add(Line().BIND(card.textNormal));
    return Well(lines).Padding(12);
}

Node Suit(EquipmentShowControl& card) {
    const Node pieces = Row({.gap = 20});
    for (int kind = 0; kind < kEquipKinds; ++kind) pieces.Add(Caption().BIND(card.textrSuitName));
    const Node lines = Column({.gap = 4}, Value().TextColor(palette::kSky).BIND(card.textrSuitKey), pieces);
    for (int bonus = 0; bonus < 2; ++bonus) {
        lines.Add(Line().TextColor(palette::kLabel).BIND(card.textrSuitAttribute));
    }
    return Well(lines).Padding({12, 10});
}

// The word gets a fixed width of 54, so the price starts at the same distance from it whether the
// word is 升级, 洗炼 or a text set later.
Node PricedButton(Node word, Node price) {
    return ToneButton(Tone::kGold, Row({.gap = 6, .justify = Align::kCentre}, word.Width(54), price));
}

Node MergeOffer(EquipmentShowControl& card) {
    return Column({.gap = 4}, Caption("两件都满级后，消耗右侧装备升阶").Centred(),
                  Sending(card, EquipmentShowControl::kMerge, IconButton(Tone::kGreen, "icons/merge", "合成"))
                      .BIND(card.btnLevel));
}

Node LockAndMove(EquipmentShowControl& card) {
    const Node row = Row({.gap = 8, .align = Align::kStretch});
    // Both buttons bind to buttonLock, the locking one first. The handler tells them apart by the
    // bool alone: true locks, false unlocks.
    for (const bool locks : {true, false}) {
        row.Add(IconButton(Tone::kDark, locks ? "icons/lock" : "icons/unlock", locks ? "锁定" : "解锁")
                    .Grow()
                    .BIND(card.buttonLock)
                    .OnTap(card, &EquipmentShowControl::OnClickLock, locks));
    }
    // A worn item can only be taken off and a bag item only be put on, so the side picks the code
    // as well as the label.
    const Node move = card.isLeft ? Sending(card, EquipmentShowControl::kTakeOff, BlueButton("卸下"))
                                  : Sending(card, EquipmentShowControl::kEquip, GreenButton("装备"));
    return row.Add(move.Grow());
}

Node Actions(EquipmentShowControl& card) {
    const Node actions = Column({.gap = 6});
    // Merging is offered on the left card only, so gameObjectLevel and btnLevel are bound there
    // and not on the right card.
    if (card.isLeft) actions.Add(MergeOffer(card).BIND(card.gameObjectLevel));
    const Node upgrade =
        PricedButton(ButtonLabel("升级").BIND(card.upgradeWord), ButtonLabel().BIND(card.textUpgrade));
    const Node reforge = PricedButton(ButtonLabel("洗炼"), ButtonLabel().BIND(card.textClear));
    return actions.Add(CheckBox("一键满级").BIND(card.toggleFullUpgrade),
                       Sending(card, EquipmentShowControl::kUpgrade, upgrade).BIND(card.buttonUpgrade),
                       Sending(card, EquipmentShowControl::kReforge, reforge).BIND(card.buttonClear),
                       LockAndMove(card));
}

Node EquipmentCard(bool isLeft) {
    const Node root = Stack().Width(kCardWidth).Hidden();
    // The control must be attached and isLeft set before the helpers below run: they bind to its
    // fields, and Header, Actions and LockAndMove choose their content by isLeft.
    auto& card = root.Attach<EquipmentShowControl>();
    card.isLeft = isLeft;
    const Node facts = Column({.gap = 8}, Entries(card), Suit(card).BIND(card.gameObjectSuit));
    return root.Add(Panel(Column({.gap = 8}, Header(card), Scroll(facts).Grow(), Actions(card))).Padding(14));
}

}  // namespace

// The two ways out go to different objects: the close button calls OnEventTouch on the panel's own
// control, while Modal receives the package's OnEventTriggerMask.
Node ComparePanel(LayerPackageControl& package) {
    const Node root = PageOverlay();
    auto& panel = root.Attach<LayerPackageShowControl>();
    panel.layerPackageControl = package;
    const Node cards =
        Row({.gap = 4, .align = Align::kStretch, .justify = Align::kCentre},
            EquipmentCard(true).BIND(panel.leftEquipt), EquipmentCard(false).BIND(panel.rightEquipt));
    const Node close = IconButton(Tone::kRed, "icons/close")
                           .Name("close")
                           .OnTap(panel, &LayerPackageShowControl::OnEventTouch);
    return root.Add(Modal(Column({.gap = 10}, cards.Grow(), close),
                          Bound(package, &LayerPackageControl::OnEventTriggerMask)));
}

}  // namespace myriad
