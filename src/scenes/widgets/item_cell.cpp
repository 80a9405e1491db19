/*
 * Builds the node tree that a PerfabPackageItem drives. The cell is attached first, because the
 * helpers bind its fields to the parts they make. The layers then go from back to front: the
 * framed tile with its empty look and content, the selection outline, and a clear button over the
 * whole square.
 */
#include "scenes/widgets/item_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/perfab_package_item.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

constexpr float kLeastNamedSide = 100;
constexpr float kNameHeight = 25;

Node Mark(Color color) { return Overlay().TextSize(18).TextColor(color); }

/// The icon, with levels in its upper corners and the set and the lock in its lower ones.
Node MarkedIcon(PerfabPackageItem& cell, float markSide) {
    return Stack(
        Picture().Margin(2).Pin().BIND(cell.imageIcon),
        Mark(palette::kSky).Pin(Align::kStart, Align::kStart).At(-1, -6).BIND(cell.textLevelQuality),
        Mark(palette::kMoney).Pin(Align::kEnd, Align::kStart).At(1, -6).BIND(cell.textLevel),
        Row({}, Icon("icons/lock", markSide).BIND(cell.imageLock), Mark(palette::kGood).BIND(cell.textSuit))
            .Pin(Align::kStart, Align::kEnd)
            .At(-2, 2),
        Icon("icons/better", markSide).Pin(Align::kEnd, Align::kEnd).Hidden().BIND(cell.gameObjectGood));
}

// Two switches, both off at first: gameObjectHand shows the whole box, gameObjectSelected the tick
// over its unticked look.
Node TickBox(PerfabPackageItem& cell) {
    return Stack(Icon("ui/check_off", 32), Icon("ui/check_on", 32).Hidden().BIND(cell.gameObjectSelected))
        .Pin(Align::kEnd, Align::kCentre)
        .At(0, -3)
        .Hidden()
        .BIND(cell.gameObjectHand);
}

}  // namespace

Node ItemCell(float side, std::string_view emptyIcon) {
    const Node root = Stack().Size(side);
    auto& cell = root.Attach<PerfabPackageItem>();
    const bool isNamed = side >= kLeastNamedSide;

    // At side 100 the tile's padding of 6 leaves 88, of which the name takes 25 and the icon gets
    // the rest. Below 100 there is no name and the lower marks shrink from 28 to 22.
    const Node content = Column({}, MarkedIcon(cell, isNamed ? 28 : 22).Grow());
    // The margin of -6 cancels the tile's padding at the sides, giving the name the full width.
    if (isNamed) content.Add(Mark(palette::kWhite).Height(kNameHeight).Margin({-6, 0}).BIND(cell.textName));
    const Node empty = Icon(emptyIcon, side * 0.6f);

    root.Add(QualityTile(side, Stack(empty.BIND(cell.imageBG),
                                     content.Add(TickBox(cell)).BIND(cell.gameObjectActived)))
                 .BIND(cell.imageQuality),
             Selection().BIND(cell.gameObjectLight),
             Tappable(Stack()).Pin().OnTap(cell, &PerfabPackageItem::OnClick).BIND(cell.button));
    // Comes last, once the fields above are bound, so that the cell starts without an item.
    cell.SetRoleItem(nullptr);
    return root;
}

}  // namespace myriad
