/*
 * Builds what lies over the map: two columns of shortcuts, the row of buffs and pets, the
 * automatic flight switch and the dialog that sets it up. MapOverlay assembles the first three
 * between the upper and lower bars and binds the red points, the gift button and the buff bar to
 * the main canvas. It also creates canvas.autoFly, which AutoFlyDialog dereferences to connect
 * itself, so MapOverlay must run before AutoFlyDialog. Buff icons and their descriptions are
 * passed to the buff bar as functions, while the two pet icons are built here.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/scene/removal_events.h"
#include "scenes/main_canvas/main_canvas_layouts.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/main_canvas/auto_fly_switch.h"
#include "ui/main_canvas/buff_bar.h"
#include "ui/main_canvas/layer_auto_fly_operation.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/perfab_buff_description.h"
#include "ui/widgets/perfab_buff_show.h"

namespace myriad {
namespace {

constexpr float kBuffIconSide = 64;

// The label is 80 wide on an icon of 64, so it sticks out by 8 on both sides, and it hangs 10
// below the lower edge. The padding of 18 under the row of buffs leaves room for that.
Node BuffIcon() {
    const Node root = Tappable(Stack()).Size(kBuffIconSide).Name("buff");
    auto& buff = root.Attach<PerfabBuffShow>();
    return root.OnTap(buff, &PerfabBuffShow::OnClick)
        .Add(Picture().Margin(2).BIND(buff.imageIcon),
             Overlay().TextSize(18).Size(80, 26).Pin(Align::kCentre, Align::kEnd).At(0, 10).BIND(buff.text));
}

Node PetIcon(int place) {
    const Node icon = BuffIcon().Name("pet");
    // Pet icons are ordinary buff icons that carry a place, 1 or 2, in idxPetBuffs.
    icon.Get<PerfabBuffShow>().idxPetBuffs = place;
    const Node tile = Sliced("ui/tile", 24);
    icon.Add(tile);
    // Add puts the tile last, in front of the picture and the label. Moving it to index 0 turns it
    // into their background.
    tile->SetSiblingIndex(0);
    return icon.Hidden();
}

Node BuffDescription() {
    const Node root = Stack().Pin();
    auto& popup = root.Attach<PerfabBuffDescription>();
    auto& remover = root.Attach<DestroyEventControl>();
    // The target is the whole popup, so that closing it does not leave the root behind with its
    // dialog gone.
    remover.gameObjectTarget = root.Handle();
    return root.Add(Dialog(
        Title().BIND(popup.textName), {.onClose = Bound(remover, &DestroyEventControl::OnEventTriggerClick)},
        Row({.gap = 20, .padding = 8}, Icon({}, 96).BIND(popup.icon), Body().Grow().BIND(popup.textInfo))));
}

Node Buffs(MainCanvasControl& canvas) {
    const Node root = Row({.padding = {10, 0, 10, 18}, .align = Align::kEnd}).AlignY(Align::kEnd);
    auto& bar = root.Attach<BuffBar>();
    bar.perfabBuffShow = BuffIcon;
    bar.perfabBuffDescription = BuffDescription;
    // The grid is 2 * 64 + 12 = 140 wide, exactly two icons and their gap. Both pet icons bind to
    // the same field, and the braced list guarantees that place 1 binds before place 2.
    return root.BIND(canvas.buffBar)
        .Adopt({Grid({.gap = 12, .columns = 2}).Width(2 * kBuffIconSide + 12).BIND(bar.contentBuffs),
                Spacer(), PetIcon(1).BIND(bar.perfabBuffShowPet),
                PetIcon(2).Margin({8, 0, 0, 0}).BIND(bar.perfabBuffShowPet)});
}

Node BuffSparkles() {
    // With 9 sparks a second that live 2 to 3.5 seconds, about 25 are in the air at a time. Real
    // time keeps their pace independent of the game speed.
    return Node().With<ParticleSystem>(ParticleSettings{.sprite = "ui/glow",
                                                        .rate = 9,
                                                        .life = {2, 3.5f},
                                                        .shape = ParticleSettings::Shape::kBox,
                                                        .area = {700, 700},
                                                        .speed = {20, 50},
                                                        .direction = {80, 100},
                                                        .size = {8, 20},
                                                        .color = palette::kMoney.WithAlpha(0.8f),
                                                        .fadeIn = 0.3f,
                                                        .usesRealTime = true});
}

Node AutoFly(MainCanvasControl& canvas) {
    const Node toggle = ToggleOf(Sliced("ui/tab_on", 24), Sliced("ui/tile", 24)).Size(84).Hidden();
    auto& autoFly = toggle.Attach<AutoFlySwitch>();
    // AutoFlyDialog reads this pointer later to attach its own component to the switch.
    canvas.autoFly = autoFly;
    // Both labels use the same place, hanging 32 below the switch, so their texts would overlap if
    // both were filled and visible. The second one starts empty.
    const auto label = [](std::string_view text) {
        return Overlay(text).TextSize(20).Size(104, 56).Pin(Align::kCentre, Align::kEnd).At(0, 32);
    };
    return toggle.BIND(autoFly.toggleAutoFly)
        .OnToggle(autoFly, &AutoFlySwitch::OnEventToggleAutoFly)
        .Add(Icon("icons/auto", 56).At(0, -6), label("自动跃迁<br>关闭").BIND(autoFly.txtAutoFlyClose),
             label({}).BIND(autoFly.txtAutoFly));
}

}  // namespace

Node MapOverlay(MainCanvasControl& canvas, const ShortcutTargets& targets) {
    // Takes any number of buttons and stacks them downwards from the top of the given edge.
    const auto side = [](Align edge, auto... buttons) {
        return Column({.gap = 20, .padding = {12, 104, 12, 0}}, buttons...).Pin(edge, Align::kStart);
    };
    const auto way = [](std::string_view name, std::string_view icon, std::string_view text, Node screen) {
        return Shortcut(icon, text).Name(name).OnTap(Opens(screen));
    };
    const auto mark = [] { return RedPoint().Hidden(); };
    const Node left =
        side(Align::kStart, way("open.sign", "icons/sign_in", "签到", targets.signDay),
             way("open.missions", "icons/missions", "任务", targets.missions)
                 .Add(mark().BIND(canvas.redPointMission)),
             way("open.ad", "icons/video", "增益", targets.homeVideo).Add(mark().BIND(canvas.homeADRead)));
    // The gift button does not go through `way`, because the storehouse is shown and hidden as one
    // lasting node. Its red point needs no binding: it appears and disappears together with the
    // button, which starts hidden.
    const Node right = side(
        Align::kEnd,
        way("open.money", "icons/money", "金币补贴", targets.moneyBoard).Add(mark().BIND(canvas.adMoneyRed)),
        way("open.essence", "icons/essence", "精华补贴", targets.essenceBoard)
            .Add(mark().BIND(canvas.adScoreRed)),
        Shortcut("icons/gift", "礼包")
            .Add(RedPoint())
            .OnTap(Bound(*targets.storehouse.Handle(), &Object::Show))
            .Hidden()
            .BIND(canvas.buttonGift),
        AutoFly(canvas));
    // The sparkles come first and so lie behind the buttons. The margins keep the overlay clear of
    // the top bar, the tab bar and the home panel.
    return Stack(BuffSparkles().Hidden().BIND(canvas.homeParticleEffect), left, right, Buffs(canvas))
        .Pin()
        .Margin({0, kTopBarHeight, 0, kTabBarHeight + kHomePanelHeight});
}

Node AutoFlyDialog(MainCanvasControl& canvas) {
    const Node root = ScreenRoot();
    auto& dialog = root.Attach<LayerAutoFlyOperation>();
    canvas.autoFly->layerAutoFlyOperation = dialog;
    const Node field = TextField("输入关卡").BIND(dialog.inputField);
    // Digits alone rule out signs and decimal points, but an empty field is still possible. Ten
    // digits reach 9999999999, which is more than a signed 32-bit integer can hold (2147483647).
    dialog.inputField->digitsOnly = true;
    dialog.inputField->maxLength = 10;
    return root.Add(Dialog(
        "自动跃迁", {.onClose = Closes(root), .width = 560},
        Column({.gap = 16}, Body("打到这一关时自动跃迁，开始新的一轮。").Centred(),
               Value().TextColor(palette::kMoney).Centred().BIND(dialog.textTip), field,
               GreenButton("确定").BIND(dialog.buttonOK).OnTap(dialog, &LayerAutoFlyOperation::OnClick))));
}

}  // namespace myriad
