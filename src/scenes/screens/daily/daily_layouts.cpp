/*
 * Builds four dialogs: daily sign-in, battle buffs, money and essence. Each function makes a root,
 * attaches its component, then lays out the content while binding texts and buttons to the
 * component's fields. The component has to be attached first, because the bindings and tap
 * handlers refer to it. Most of the texts are created empty and are left to the component to fill.
 */
#include "scenes/screens/daily/daily_layouts.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/daily/layer_home_ad.h"
#include "ui/screens/daily/layer_sign_day.h"
#include "ui/screens/daily/sign_board_money_control.h"
#include "ui/screens/daily/sign_board_score_control.h"

namespace myriad {
namespace {

// Gives the main buttons of all four dialogs one size. It returns the same button, so binding and
// tap handling can be chained after it.
Node MainAction(Node button) { return button.Size(340, 76); }

Node BuffCard(const ConfigBufferItem& buff) {
    // The buff's code serves as its length in seconds: 600 is shown as 10分钟. The name grows, which
    // pushes the clock and the time to the right edge.
    const Node title = Row({.gap = 8}, Heading(buff.name).Grow(), Icon("icons/clock", 26),
                           Caption(Format("{0}分钟", buff.code / 60)));
    return Card(
        Row({.gap = 14}, Icon(buff.icon, 68), Column({}, title, Caption(buff.info).Wrapped()).Grow()));
}

}  // namespace

Node SignDayDialog() {
    const Node root = ScreenRoot();
    auto& board = root.Attach<LayerSignDay>();
    return root.Add(Dialog(
        "每日签到", {.onClose = Closes(root), .tool = HelpButton("签到说明")},
        Column({.gap = 18}, Emblem("icons/sign_in", palette::kSky),
               Well(Body().Centred().BIND(board.textDesc)).Padding(18),
               Caption("连续签到的最高天数，会永久提高金币和精华奖励").Centred(),
               MainAction(VideoButton("签到")).BIND(board.buttonAD).OnTap(board, &LayerSignDay::OnClick))));
}

// Lists the buffs that the video grants, as the config names them, above the counters and the
// button.
Node HomeVideoDialog() {
    const Node root = ScreenRoot();
    auto& board = root.Attach<LayerHomeAD>();
    const DescriptionHomeConfig& home = ConfigDescription::configHome();
    const Node buffs = Column({.gap = 8});
    // Cards follow the order of buffADNames, not that of configBuffer.
    for (const std::string& name : home.configAD.buffADNames) {
        // A name without an entry in configBuffer gives a null pointer and is left out, so the
        // list can be shorter than buffADNames.
        if (const ConfigBufferItem* buff = home.configBuffer.find(name)) buffs.Add(BuffCard(*buff));
    }
    return root.Add(Dialog("战斗增益", {.onClose = Closes(root), .tool = HelpButton("增益说明")},
                           Column({.gap = 14}, Scroll(buffs).Grow(),
                                  Well(Column({.gap = 4}, Value().Centred().BIND(board.textADCount),
                                              Caption().Centred().BIND(board.textADFrees))),
                                  MainAction(VideoButton("获得全部增益")).BIND(board.buttonAD).OnTap([] {
                                      // Unlike in the other dialogs, the tap goes to the main
                                      // canvas with a code and not to the attached component,
                                      // which only has the button bound.
                                      MainCanvasControl::Instance()->OnClick(MainCanvasControl::kHomeVideo);
                                  }))));
}

// Offers the money either free or for a video, with one button for each.
Node MoneyBoardDialog() {
    const Node root = ScreenRoot();
    auto& board = root.Attach<SignBoardMoneyControl>();
    // The video button is built ahead of the layout because its inner label must be stored too.
    // Binding the button further down covers the button alone, so the label is fetched here by
    // hand.
    const Node video = VideoButton();
    board.textSignBoardMoneyAD = video.Get<Text>();
    return root.Add(
        Dialog("金币补贴", {.onClose = Closes(root), .width = 600},
               Column({.gap = 18}, Emblem("icons/money", palette::kMoney),
                      Well(Column({}, Title().TextColor(palette::kMoney).BIND(board.textSignBoardMoney),
                                  Caption().Centred().BIND(board.textSignBoardMoneyDouble))),
                      Body().Centred().BIND(board.textSignBoardMoneyDesc),
                      MainAction(ToneButton(Tone::kGold, ButtonLabel().BIND(board.textSignBoardMoneyFree)))
                          .BIND(board.btnSignBoardMoneyFree)
                          .OnTap(board, &SignBoardMoneyControl::OnClick),
                      MainAction(video)
                          .BIND(board.btnSignBoardMoneyAD)
                          .OnTap(board, &SignBoardMoneyControl::OnClick))));
}

// Has the same shape as MoneyBoardDialog, without the line for the doubled amount. Both buttons
// call the same OnClick without a code, so nothing passed from here tells the handler which one
// was tapped.
Node EssenceBoardDialog() {
    const Node root = ScreenRoot();
    auto& board = root.Attach<SignBoardScoreControl>();
    const Node video = VideoButton();
    board.textSignBoardAD = video.Get<Text>();
    return root.Add(Dialog(
        "精华补贴", {.onClose = Closes(root), .width = 600},
        Column({.gap = 18}, Emblem("icons/essence", palette::kEssence),
               Well(Title().TextColor(palette::kEssence).BIND(board.textSignBoard)),
               Body().Centred().BIND(board.textSignBoardDesc),
               MainAction(ToneButton(Tone::kGold, ButtonLabel().BIND(board.textSignBoardFree)))
                   .BIND(board.btnSignBoardFree)
                   .OnTap(board, &SignBoardScoreControl::OnClick),
               MainAction(video).BIND(board.btnSignBoardAD).OnTap(board, &SignBoardScoreControl::OnClick))));
}

}  // namespace myriad
