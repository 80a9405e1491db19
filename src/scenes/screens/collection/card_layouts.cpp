/*
 * Builds the foldable group of collection cards and the dialog for a single card, with its
 * upgrade, exchange and conversion controls. Each builder attaches its component first and then
 * binds widgets to that component's fields. Repeated parts are handed over as builders, `CardCell`
 * to the group and `ConversionTarget` to the panel, so their containers start empty. The dialog
 * and its conversion window share one `LayerCollectionUpgrade`.
 */
#include "scenes/screens/collection/card_layouts.h"

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "tables/config_description.h"
#include "ui/screens/collection/card_actions.h"
#include "ui/screens/collection/layer_collection_upgrade.h"
#include "ui/screens/collection/perfab_collection_card.h"
#include "ui/screens/collection/perfab_collection_change.h"
#include "ui/screens/collection/perfab_collection_group.h"
#include "ui/screens/collection/perfab_star_level.h"

namespace myriad {
namespace {

constexpr int kCardsPerRow = 3;

// Holds no picture yet; callers bind it so that one can be set later. The sides keep the ratio 4
// to 5 at any scale: 1.7 gives 204 by 255.
Node CardPicture(float scale = 1) { return Picture().Size(120 * scale, 150 * scale); }

// The full star is a child of the empty one, so hiding `imageStars` leaves the empty outline in
// place. The slots are appended in order, so if `slots` starts empty, the position in the list
// equals `slot.index`.
Node StarSlots(float side, std::vector<Ref<PerfabStarLevel>>& slots) {
    const Node row = Row({.justify = Align::kCentre});
    for (int index = 0; index < PerfabStarLevel::kSlots; ++index) {
        const Node node = Icon("icons/star_empty", side);
        auto& slot = node.Attach<PerfabStarLevel>();
        slot.index = index;
        row.Add(node.Add(Icon("icons/star", side).BIND(slot.imageStars)).BIND(slots));
    }
    return row;
}

Node RedStar(float side, Node level) {
    return Row({.gap = 4, .justify = Align::kCentre}, Icon("icons/star_red", side), level);
}

Node CardCell() {
    constexpr float kStar = 28;
    const Node root = Stack();
    auto& card = root.Attach<PerfabCollectionCard>();
    // Despite its name, `gameObjectUnlock` is the dark veil with the lock over the picture.
    const Node shade =
        Patch(palette::kWell.WithAlpha(0.3f), Icon("icons/lock", 36).AlignX(Align::kEnd).AlignY(Align::kEnd))
            .Padding(6)
            .BIND(card.gameObjectUnlock);
    const Node picture =
        Stack(CardPicture(1.15f).BIND(card.icon), shade, RedPoint().BIND(card.gameObjectRed));
    // The row of stars and the single red star with its number share one place of fixed height, so
    // changing from one to the other does not move the name or the bar.
    const Node stars =
        Stack(StarSlots(kStar, card.perfabStarLevel),
              RedStar(kStar, Overlay().TextSize(18).BIND(card.textStars)).BIND(card.gameObjectStartRed));
    const Node chips = ProgressBar(palette::kSky, 26).BIND(card.barChips).Width(176);
    chips.Add(Overlay().TextSize(18).BIND(card.textCount));
    // The empty tappable layer is added last and lies over the whole cell, so the picture, the
    // name and the bar all react to a tap as one.
    return root.Add(Column({.gap = 2}, picture.AlignX(Align::kCentre), Value().Centred().BIND(card.textName),
                           Column({.gap = 3}, stars.Height(kStar), chips).BIND(card.gameObjectStar)),
                    Tappable(Stack()).BIND(card.buttonLook).OnTap(card, &PerfabCollectionCard::OnClick));
}

Node ConversionTarget() {
    const Node root = Tappable(Column({.gap = 2})).Name("target");
    auto& target = root.Attach<PerfabCollectionChange>();
    return root.Add(CardPicture().BIND(target.icon), Value().Centred().BIND(target.textName))
        .OnTap(target, &PerfabCollectionChange::OnClick);
}

Node ConversionWindow(LayerCollectionUpgrade& panel) {
    panel.perfabCollectionChange = ConversionTarget;
    // The panel collects the toggles by position, and a braced list is evaluated from left to
    // right, so X1, X10 and X100 get the indexes 0, 1 and 2. X1 is switched on before its handler
    // is attached, so this does not call the panel.
    const auto multiplier = [&](Node tab) {
        return tab.BIND(panel.toggles).OnToggle(panel, &LayerCollectionUpgrade::OnEventToggle);
    };
    const Node multipliers =
        TabStrip({multiplier(Tab("X1").On()), multiplier(Tab("X10")), multiplier(Tab("X100"))});
    const Node facts = Grid({.gap = 8, .columns = 2});
    // Binding the same field four times fills `textRechargeDesc` at the indexes 0 to 3.
    for (int i = 0; i < 4; ++i) facts.Add(Value().BIND(panel.textRechargeDesc));
    const Node targets = Grid({.gap = 12, .columns = 4}).BIND(panel.contentChange);

    // The window has a root of its own, and its close button acts on that root, so closing the
    // conversion leaves the card's dialog open beneath it.
    const Node root = ScreenRoot();
    return root.Add(Dialog(
        "藏品转换", {.onClose = Closes(root)},
        Column({.gap = 14}, multipliers, Well(facts).Padding({28, 14}),
               Caption("点击想要的藏品，立即兑换它的碎片").Centred(), Scroll(targets).MaxHeight(640))));
}

std::string ChestOffer() {
    // The table may have no entry for this kind of chest, and then a general word for a chest
    // takes the place of its name. `CardActions` asks for the text once, while the dialog is being
    // built.
    const auto* chest =
        ConfigDescription::configGameExplore().GameExploreConfig.indexTreasureChest(kCardChestKind);
    return Format("全部换成{0}", chest ? chest->name : "宝箱");
}

Node CardActions(LayerCollectionUpgrade& panel) {
    // Makes a button with two lines, a label over a smaller remark. The result grows, so the two
    // exchanges share the width of their row. It is returned so that the caller can bind it to its
    // own field.
    const auto action = [&](Tone tone, Node face, Node remark, LayerCollectionUpgrade::Code code) {
        return ToneButton(tone, Column({.justify = Align::kCentre}, face, remark.TextSize(20)))
            .Height(88)
            .Grow()
            .OnTap(panel, &LayerCollectionUpgrade::OnClick, code);
    };
    const Node exchanges =
        Row({.gap = 14},
            action(Tone::kBlue, ButtonLabel().BIND(panel.textChange),
                   ButtonLabel().BIND(panel.textConversion), LayerCollectionUpgrade::kOpenConversion)
                .BIND(panel.buttonChange),
            action(Tone::kGold, ButtonLabel("兑换宝箱"), ButtonLabel(ChestOffer()),
                   LayerCollectionUpgrade::kToChests)
                .BIND(panel.buttonToBox));
    const Node raise = action(Tone::kGold, ButtonLabel("升星"), ButtonLabel().BIND(panel.textChips),
                              LayerCollectionUpgrade::kUpgrade)
                           .BindAs(panel.button, "buttonRaise");
    // A finger that keeps raising the card ends on this note, not on the button that spends every chip.
    const Node finished = Row({.gap = 8, .justify = Align::kCentre}, Icon("icons/check", 36),
                              Heading("已达最高星级").TextColor(palette::kGood));
    // The note has no binding of its own. It lies beneath the raise button at the same size, and
    // hiding the button uncovers it.
    return Column({}, exchanges, Stack(finished, raise).Size(340, 88));
}

}  // namespace

Node CardGroupRow() {
    const Node root = Column({.gap = 10});
    auto& group = root.Attach<PerfabCollectionGroup>();
    group.perfabCollectionCard = CardCell;
    // The mirroring sits on the inner icon while the outer stack is bound, so turning or scaling
    // the bound node adds to the mirroring and does not replace it.
    const Node arrow = Stack(Icon("icons/arrow_right", 36).Scaled(-1, 1)).BIND(group.gameObjectArrow);
    const Node heading =
        Row({.gap = 12}, Heading().Grow().BIND(group.textName),
            Value().TextSize(20).TextColor(palette::kMoney).RightAligned().BIND(group.textNameStar), arrow);
    // Only the heading reacts to the fold tap. The grid is a separate child below it, bound as the
    // place for the cells that `CardCell` makes.
    return root.Add(
        Tappable(Card(heading).Padding({20, 6}))
            .MinHeight(76)
            .Name("fold")
            .OnTap(group, &PerfabCollectionGroup::OnClick),
        Grid({.gap = 14, .padding = {8, 4, 8, 12}, .columns = kCardsPerRow}).BIND(group.contentScroll));
}

Node CardDialog() {
    constexpr float kStar = 44;
    const Node root = ScreenRoot();
    auto& panel = root.Attach<LayerCollectionUpgrade>();
    const Node picture =
        Stack(Glow(palette::kEssence.WithAlpha(0.5f), 360), CardPicture(1.7f).BIND(panel.icon));
    const Node stars = Stack(StarSlots(kStar, panel.aryfabStarLevels),
                             RedStar(kStar, Title().BIND(panel.textStars)).BIND(panel.gameObjectRedStar));
    // The conversion window is added after the dialog and therefore covers it when shown.
    return root.Add(Dialog(Title().BIND(panel.textName), {.onClose = Closes(root), .width = 600},
                           Column({.gap = 16}, picture.Margin({0, 8, 0, 0}), stars,
                                  Well(Body().BIND(panel.textInfo)).Padding({22, 16}), CardActions(panel))),
                    ConversionWindow(panel).BIND(panel.gameObjectChange));
}

}  // namespace myriad
