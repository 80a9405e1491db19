/*
 * Builds the gift screens as node trees: a reward row, the popup that lists rewards, the dialog of
 * stored gifts and the dialog for entering a code. Each builder attaches a component to its root
 * and uses BIND to put the nodes it makes into that component's fields, so the component drives
 * widgets that are laid out here. Rows are handed over as functions, which lets the popup and the
 * storehouse make them on demand. The dialogs start hidden and are meant to be shown again, so
 * they have to outlive being closed.
 */
#include "scenes/gifts/gift_layouts.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "scenes/widgets/item_cell.h"
#include "ui/gifts/get_gift_contorl.h"
#include "ui/gifts/gift_code_panel.h"
#include "ui/gifts/layer_storehouse_gifts.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

// A 76 picture centred in a 96 tile leaves a border of 10 on every side.
constexpr float kTileSide = 96;
constexpr float kPictureSide = 76;

Node RewardCaption(std::string_view text = {}) { return Value(text).TextSize(20).Centred().MaxWidth(184); }

Node Captioned(Node tile, Node caption) { return Column({.gap = 4, .align = Align::kCentre}, tile, caption); }

Node IconTile(std::string_view icon) { return QualityTile(kTileSide, Icon(icon, kPictureSide)); }

/// For a text that came from the gift service.
Node WithoutTags(Node label) {
    // With rich text off, a tag such as <br> in the text is shown as written instead of breaking
    // the line.
    label.Get<Text>().SetRich(false);
    return label;
}

std::function<void()> Hides(Node dialog) { return Bound<Object>(dialog, &Object::Hide); }

Node StorehouseRow() {
    const Node root = Stack();
    auto& row = root.Attach<PerfabWarehouseGift>();
    return root.Add(
        Card(Row({.gap = 16}, Icon("icons/gift", 60), WithoutTags(Body()).BIND(row.text).Grow(),
                 GreenButton("领取").Width(130).BIND(row.button).OnTap(row, &PerfabWarehouseGift::GetGift))));
}

}  // namespace

Node GiftShowRow() {
    const Node root = Stack();
    auto& row = root.Attach<PerfabGiftShow>();
    // The three pictures share one place over the cell and none of them is hidden here; the choice
    // is left to the component that holds them.
    const Node pictures = Stack(Icon({}, kPictureSide).BIND(row.imageObject),
                                Icon("icons/money", kPictureSide).BIND(row.imageMoney),
                                Icon("icons/essence", kPictureSide).BIND(row.imageScore));
    const Node cell = ItemCell(kTileSide).BIND(row.perfabPackageItem);
    // The cell serves as a plain picture in this row, so its button is switched off. BIND has to
    // come first, as it fills perfabPackageItem.
    row.perfabPackageItem->button->SetEnabled(false);
    const Node failure = WithoutTags(RewardCaption()).TextColor(palette::kBad).BIND(row.textFail);
    // The three columns are alternative faces of one row. The reward face is visible from the
    // start, the failure and the advert-free faces are hidden.
    return root.Add(
        Captioned(Stack(cell, pictures), RewardCaption().BIND(row.text)).BIND(row.gameObjectMoney),
        Captioned(IconTile("icons/warning"), failure).BIND(row.gameObjectFail).Hidden(),
        Captioned(IconTile("icons/crown"), RewardCaption("免广告特权")).BIND(row.gameObjectADFree).Hidden());
}

Node GiftPopup() {
    const Node root = Stack().Pin().Hidden();
    auto& popup = root.Attach<GetGiftContorl>();
    popup.perfabGiftShow = GiftShowRow;
    const Node tip = Body("有些礼物暂时领不了，已存入礼包仓库。<br>点击主界面的“礼包”即可领取。")
                         .Centred()
                         .TextColor(palette::kMoney);
    // Three captions of at most 184 with two gaps of 10 need up to 572 across. Beyond a height of
    // 620 the grid scrolls.
    return root.Add(Dialog(
        Title("获得礼包").BIND(popup.textTitle), {.onClose = Hides(root)},
        Column({.gap = 18},
               Well(Scroll(Grid({.gap = 10, .padding = {0, 10}, .columns = 3}).BIND(popup.contentGift))
                        .MaxHeight(620)),
               tip.BIND(popup.gameObjectTip).Hidden(), GreenButton("收下").Width(280).OnTap(Hides(root)))));
}

Node StorehouseDialog(MainCanvasControl& canvas) {
    const Node root = Stack().Pin().Hidden();
    auto& storehouse = root.Attach<LayerStorehouseGifts>();
    storehouse.perfabWarehouseGift = StorehouseRow;
    // The note lies in the same place as the list and is not hidden here.
    const Node list = Stack(Scroll(Column({.gap = 10}).BIND(storehouse.contentWarehouse)),
                            EmptyNote("icons/gift", "礼物都已经领完了").BIND(storehouse.noteEmpty));
    // This tap goes to the main canvas with its own click code, whereas a single row's button
    // calls the row's own GetGift.
    const Node claimAll = GreenButton("全部领取").Width(280).BIND(storehouse.buttonClaimAll);
    return root.Add(Dialog(
        "礼包仓库", {.onClose = Hides(root)},
        Column({.gap = 16}, Caption("暂时领不了的礼物会一直保存在这里。").Centred(), Well(list).Height(460),
               claimAll.OnTap(canvas, &MainCanvasControl::OnClick, MainCanvasControl::kClaimStoredGifts))));
}

Node GiftCodeDialog() {
    const Node root = Stack().Pin().Hidden();
    auto& panel = root.Attach<GiftCodePanel>();
    const Node field = TextField("请输入兑换码").BIND(panel.inputFieldGiftCode);
    // This goes through the pointer that BIND has just set, so it must follow the line above.
    panel.inputFieldGiftCode->onChange.Add(Bound(panel, &GiftCodePanel::OnEventInputFieldChange));
    const Node confirm = GreenButton("兑换").Width(280).BIND(panel.buttonConfirmGiftCode);
    // Closing calls the panel's own Close, not Object::Hide as in the other two dialogs.
    return root.Add(
        Dialog("兑换礼包",
               {.onClose = Bound(panel, &GiftCodePanel::Close), .tool = HelpButton("兑换码"), .width = 580},
               Column({.gap = 20}, Emblem("icons/ticket", palette::kMoney), field,
                      confirm.OnTap(panel, &GiftCodePanel::Confirm))));
}

}  // namespace myriad
