/*
 * Builds the daily missions dialog and the dialog that hands out a mission's award. MissionsDialog
 * attaches LayerMissionControl and gives it MissionRow as a factory, a list to put the rows in and
 * a note for when the list is empty. Each row has its own PerfabMissionItem, which handles its
 * lock and claim buttons, while the day's award and the refresh buttons send codes to the screen.
 * AwardDialog is built once and bound to the screen.
 */
#include "scenes/screens/missions/missions_layout.h"

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "ui/screens/missions/layer_mission_award_open.h"
#include "ui/screens/missions/layer_mission_control.h"
#include "ui/screens/missions/perfab_mission_item.h"

namespace myriad {
namespace {

// Shared by the rows and the day's award, so that their claim buttons have the same width.
constexpr float kClaimWidth = 140;
/// Fits two lines of awards, so that a refresh does not move the buttons under the finger.
constexpr float kRowHeight = 162;
// Used both between the rows and in the height of the empty note, which must stay in step.
constexpr float kRowGap = 8;

// Makes one mission with its component; each call gives a new row. The height is a minimum, so a
// longer description can still stretch the row.
Node MissionRow() {
    const Node root = Stack().MinHeight(kRowHeight);
    auto& row = root.Attach<PerfabMissionItem>();
    const Node facts =
        Column({.gap = 2}, Heading().TextSize(24).BIND(row.textName), Caption().Wrapped().BIND(row.textDesc),
               ProgressBar(palette::kGood, 16).Margin({0, 2}).BIND(row.progress),
               Value().TextSize(20).TextColor(palette::kMoney).BIND(row.textAward));
    // Both buttons lie on the same spot, and the open lock is the one shown at first. Tapping it
    // sends 1, and tapping the gold lock sends 0. Exactly one should be visible at a time, or the
    // upper one hides the other.
    const Node lock = Stack(IconButton(Tone::kDark, "icons/unlock")
                                .BIND(row.buttonUnlock)
                                .OnTap(row, &PerfabMissionItem::OnClickLock, 1),
                            IconButton(Tone::kGold, "icons/lock")
                                .Hidden()
                                .BIND(row.buttonLock)
                                .OnTap(row, &PerfabMissionItem::OnClickLock, 0));
    const Node claim = ToneButton(Tone::kGreen, ButtonLabel().BIND(row.textButton))
                           .Width(kClaimWidth)
                           .BIND(row.button)
                           .OnTap(row, &PerfabMissionItem::OnClick);
    return root.Add(Card(Row({.gap = 10}, Well(Picture().BIND(row.icon)).Padding(10).Size(84),
                             facts.Margin({4, 0}).Grow(), lock, claim)));
}

// Shows the award for finishing all missions of the day. The column of facts has a fixed width of
// 170, so the award text takes whatever space is left.
Node DayAward(LayerMissionControl& screen) {
    const Node gift = Stack(Glow(palette::kMoney.WithAlpha(0.5f), 130), Icon("icons/gift", 76)).Size(84);
    const Node facts =
        Column({}, Heading().TextSize(24).BIND(screen.txtMissionDay), Caption("全部完成可领取"));
    // The label is bound apart from the button, so the screen can change the words without
    // touching the button's state.
    const Node claim = ToneButton(Tone::kGreen, ButtonLabel().BIND(screen.txtButtonAward))
                           .Width(kClaimWidth)
                           .BIND(screen.buttonAward)
                           .OnTap(screen, &LayerMissionControl::OnClick, LayerMissionControl::kClaimDay);
    const Node awards = Value().TextSize(20).TextColor(palette::kMoney).Grow().BIND(screen.textAward);
    return Well(Row({.gap = 14}, gift, facts.Width(170), awards, claim)).Padding({14, 12});
}

// Puts the video that grants more refreshes beside the refresh itself. Both grow, so they share
// the width equally.
Node RefreshButtons(LayerMissionControl& screen) {
    // The face is built separately because it joins an icon to a label that the screen sets.
    const Node face = Row({.gap = 8, .justify = Align::kCentre}, Icon("icons/refresh", 38),
                          ButtonLabel().BIND(screen.textButton));
    return Row({.gap = 16},
               VideoButton("增加刷新次数")
                   .Height(76)
                   .Grow()
                   .BIND(screen.buttonAD)
                   .OnTap(screen, &LayerMissionControl::OnClick, LayerMissionControl::kVideo),
               ToneButton(Tone::kBlue, face)
                   .Height(76)
                   .Grow()
                   .BindAs(screen.button, "buttonRefresh")
                   .OnTap(screen, &LayerMissionControl::OnClick, LayerMissionControl::kRefresh));
}

// Offers a mission's award plain or tripled for a video.
Node AwardDialog() {
    const Node root = ScreenRoot();
    auto& dialog = root.Attach<LayerMissionAwardOpen>();
    // Gives both answers the same size and handler, so that only the code tells them apart.
    const auto choice = [&](Node button, LayerMissionAwardOpen::Code code) {
        return button.Height(76).Grow().OnTap(dialog, &LayerMissionAwardOpen::OnClick, code);
    };
    // The close button only closes the root and sends neither code, so leaving this way does not
    // choose an answer.
    return root.Add(
        Dialog("任务奖励", {.onClose = Closes(root), .width = 560},
               Column({.gap = 18}, Emblem("icons/gift", palette::kMoney),
                      Well(Heading().TextColor(palette::kMoney).Centred().BIND(dialog.text)).Padding(18),
                      Row({.gap = 16}, choice(BlueButton("直接领取"), LayerMissionAwardOpen::kPlain),
                          choice(VideoButton("三倍领取"), LayerMissionAwardOpen::kVideo)))));
}

}  // namespace

Node MissionsDialog() {
    const Node root = ScreenRoot();
    auto& screen = root.Attach<LayerMissionControl>();
    // The screen makes its rows from this function when it needs them, so none exist at first.
    screen.perfabMissionItem = MissionRow;
    // The note is as high as three rows with their gaps, 3 * 162 + 2 * 8 = 502, so the list area
    // keeps its size when three missions take its place. It lies in the same column as the rows,
    // so code that clears the column must spare it.
    const Node list = Column({.gap = kRowGap}, EmptyNote("icons/missions", "点击“刷新”，领取今天的任务")
                                                   .Height(3 * kRowHeight + 2 * kRowGap)
                                                   .BIND(screen.emptyNote))
                          .BIND(screen.contentScrollView);
    // The award dialog comes last so that it opens above the missions. The list sits in a scroll
    // area that grows, which keeps the day's award and the refresh buttons in view below it.
    return root.Add(
        Dialog("每日任务", {.onClose = Closes(root), .tool = HelpButton("任务说明"), .width = 696},
               Column({.gap = 14}, Scroll(list).Grow(), DayAward(screen),
                      Value().Centred().BIND(screen.textCircleMission), RefreshButtons(screen))),
        AwardDialog().BIND(screen.layerMissionAwardOpen));
}

}  // namespace myriad
