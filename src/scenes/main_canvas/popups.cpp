/*
 * Builds the layers that can cover the main screen: the skill panel, help pages, the offline
 * replay, message boxes and toasts. Popups stacks them so that a later layer lies over an earlier
 * one, which leaves toasts on top. The skill panel and the replay are built once, while message
 * boxes, help pages and toasts are passed on as functions that make a new one when called. Two
 * empty stacks in the pile are bound to the canvas and keep their place in the order for content
 * that is added later.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "scenes/main_canvas/main_canvas_layouts.h"
#include "scenes/startup/title_art.h"
#include "scenes/theme/modal_backdrop.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/main_canvas/offline_replay.h"
#include "ui/main_canvas/offline_settlement.h"
#include "ui/main_canvas/skill_panel.h"
#include "ui/main_canvas/toast_queue.h"
#include "ui/widgets/panel_description.h"
#include "ui/widgets/perfab_message_box.h"
#include "ui/widgets/perfab_top_text.h"

namespace myriad {
namespace {

Node Toast() {
    constexpr float kSeconds = 2.4f;
    const Node root = Stack();
    auto& toast = root.Attach<PerfabTopText>();
    // The toast grows from 0.7 to full size in 0.12 seconds, stays, and fades from 2.05 to 2.4
    // seconds. The event fires at 2.4, when nothing is visible any more, so the handler can end
    // the toast without a visible jump.
    auto& animator = root.Attach<Animator>(Clip(kSeconds)
                                               .Scale("", {{0, 0.7f}, {0.12f, 1, Ease::kOut}})
                                               .Fade("", {{kSeconds - 0.35f, 1}, {kSeconds, 0}})
                                               .Event(kSeconds, 0));
    // In real time a toast stays readable for the same 2.4 seconds at any game speed.
    animator.usesRealTime = true;
    animator.onEvent = Bound(toast, &PerfabTopText::OnEventMoveEnd);
    // The sign is see-through, and a toast lies over texts.
    return root.Add(Patch(palette::kWell, Stack()).Margin(4),
                    Sign(Overlay().TextSize(24).Wrapped().BIND(toast.text)).Padding({28, 8}).MinWidth(240));
}

/// Toasts keep clear of titles: they appear below the level sign and a page's title, but at the very top,
/// over the dimmed counters, while a dialog is open.
class ToastPlace final : public Component {
    // The place is chosen again before each draw, so a toast that is already showing moves when a
    // dialog opens or closes. The point {1, 1}, next to the corner, stands for the whole screen
    // when asking whether a backdrop dims it. An empty column is left alone, as the next toast
    // sets the place before it is drawn.
    void OnBeforeDraw() override {
        constexpr float kBelowTheSign = kTopBarHeight + 122;
        if (!Owner().Children().empty()) Owner().position.y = ModalBackdrop::Dims({1, 1}) ? 2 : kBelowTheSign;
    }
};

Node Toasts(MainCanvasControl& canvas) {
    const Node column = Column({.gap = 4, .padding = {32, 0}, .align = Align::kCentre}).With<ToastPlace>();
    column.Attach<ToastQueue>().perfabTopText = Toast;
    return column.Pin(Align::kStretch, Align::kStart).BIND(canvas.toasts);
}

Node MessageBox() {
    const Node root = Stack().Pin();
    auto& box = root.Attach<PerfabMessageBox>();
    // Gives every answer the same size and sends its code to the one handler, so the box tells the
    // buttons apart by code alone. Two buttons and the gap take 2 * 240 + 24 = 504 of the dialog's
    // 620; three would take 768.
    const auto answer = [&](Node button, int code) {
        return button.Size(240, 72).OnTap(box, &PerfabMessageBox::OnClick, code);
    };
    const Node video = VideoButton("观看视频");
    // VideoButton makes its label itself, so the text is fetched from the finished button. The
    // other two buttons bind the label that they are given.
    box.textButtonAD = video.Get<Text>();
    const Node buttons = Row(
        {.gap = 24, .justify = Align::kCentre},
        answer(ToneButton(Tone::kDark, ButtonLabel("取消").BIND(box.textButtonCancel)),
               PerfabMessageBox::kCancel)
            .BIND(box.buttonCancel),
        answer(ToneButton(Tone::kGreen, ButtonLabel("确定").BIND(box.textButtonOK)), PerfabMessageBox::kOk)
            .BIND(box.buttonOK),
        answer(video, PerfabMessageBox::kVideo).BIND(box.buttonAD));
    return root.Add(
        Dialog(Title().BIND(box.textTitle), {.width = 620},
               Column({.gap = 20}, Body().Centred().MinHeight(110).Grow().BIND(box.textInfo), buttons)));
}

Node HelpPage() {
    const Node root = Stack().Pin();
    auto& page = root.Attach<PanelDescription>();
    // Body and Picture can also take arguments, so lambdas turn them into functions without any,
    // which is how the other templates are passed too.
    page.perfabTextAutoSize = [] { return Body(); };
    page.perfabAutoImageSize = [] { return Picture().AlignX(Align::kCentre); };
    const Node blocks = Column({.gap = 16, .padding = {8, 4, 14, 4}}).BIND(page.content);
    return root.Add(Dialog(Title("说明").BIND(page.txtTitle),
                           {.onClose = Bound(page, &PanelDescription::OnClick)},
                           Scroll(blocks).MaxHeight(1040)));
}

Node SkillDialog(MainCanvasControl& canvas) {
    const Node root = ScreenRoot();
    auto& panel = root.Attach<SkillPanel>();
    // The panel holds the name, icon and text, but closing is a click on the main canvas with the
    // code kCloseSkill.
    return root.BIND(canvas.contentSkillInfo)
        .Add(Dialog(Title().BIND(panel.textSkillInfoName),
                    {.onClose = Bound(canvas, &MainCanvasControl::OnClick, MainCanvasControl::kCloseSkill)},
                    Row({.gap = 20, .padding = 8}, Icon({}, 96).BIND(panel.imageIconSkillInfo),
                        Body().Grow().BIND(panel.textSkillInfoData))));
}

Node Offline(MainCanvasControl& canvas) {
    const Node root = Stack().Pin();
    auto& replay = root.Attach<OfflineReplay>();
    // The settlement works with the replay on the same root, so the replay must be attached first.
    root.Attach<OfflineSettlement>().replay = replay;
    const Node progress = Column(
        {.gap = 14, .padding = {24, 0, 24, 150}, .justify = Align::kEnd}, Title().BIND(replay.textLogin),
        Overlay("队伍正在补上离线期间的关卡").TextColor(palette::kLabel),
        BlueButton("停止闯关").Size(260, 76).OnTap(replay, &OfflineReplay::OnClickStopOfflineQuickGame));
    // What starts hidden is the inner stack, not the root that carries the two components. The
    // replay can therefore show and hide its picture without touching its own node.
    return root.BIND(canvas.offline)
        .Add(Stack(StarrySky(), CrewedShip(), progress)
                 .With<TouchArea>()
                 .Hidden()
                 .BIND(replay.gameObjectLogin));
}

}  // namespace

Node Popups(MainCanvasControl& canvas) {
    // These are stored without being called; a box or page exists once something calls them.
    canvas.perfabMessageBox = MessageBox;
    canvas.panelDescription = HelpPage;
    return Stack(SkillDialog(canvas), Stack().BIND(canvas.contentFun), Offline(canvas),
                 Stack().BIND(canvas.gameObjectMessageBox), Toasts(canvas))
        .Pin();
}

}  // namespace myriad
