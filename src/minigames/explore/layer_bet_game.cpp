/*
 * Runs a double-or-nothing bet on points the player has won. OpenScore takes the stake, OnClick
 * settles a bet and throws the die, and OnDieShown reveals the result and then allows another bet,
 * closes the panel or offers a refund. Throughout, score is what the player is still owed, so
 * closing, a new stake and destruction each pay it out.
 */
#include "minigames/explore/layer_bet_game.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "minigames/explore/chests/chest_points.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/dice/tumbling_die.h"
#include "minigames/explore/simgame_explore_control.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/perfab_message_box.h"

namespace myriad {

void LayerBetGame::OnWake() { gameObjectDice->onShown = Bound(*this, &LayerBetGame::OnDieShown); }

void LayerBetGame::OnDestroy() {
    // Points still at stake are banked directly here, without going through the board.
    if (score > 0) BankPoints(score);
}

int LayerBetGame::MaxCountGame() { return GameState().isFreeLookAD() ? 2 : 1; }

void LayerBetGame::OpenScore(std::int64_t stake) {
    // Pays what an earlier bet still holds, which the new stake would otherwise overwrite.
    PayStake();
    // Ends a CloseSoon left over from the last bet, which would close the new one.
    StopRoutines();
    callback = nullptr;
    countGame = 0;
    // scoreOld stays at the opening stake, and that is what a refund returns: 40 points doubled to
    // 80 and then lost give back 40.
    score = scoreOld = stake;
    Owner().Show();
    textDesc->SetText(Format("剩余积分:{0}<br>选择大小:{1}/{2}次数", score, countGame, MaxCountGame()));
    AllowBets(score > 0);
}

void LayerBetGame::OnClick(int code) {
    selectvalue = code;
    ++countGame;
    const int randvalue = RollDie();
    gameObjectDice->Throw(randvalue);
    AllowBets(false);
    // Written before score changes, so the text does not give the result away while the die
    // tumbles.
    textDesc->SetText(Format("剩余积分:{0}<br>选择大小:{1}/{2}次数<br>选择:[{3}]", score, FreeCountGame(),
                             MaxCountGame(), ChoiceText()));
    const bool isBig = randvalue > kDieFaces / 2;
    // Faces 1 to 3 are small and 4 to 6 big. The bet is settled before the animation ends, so
    // closing early still pays a win.
    score = isBig == (code != kSmall) ? SaturatingMultiply(score, 2) : 0;
}

void LayerBetGame::OnClickClose() {
    PayStake();
    Owner().Hide();
    // The callback is cleared before it runs, so it runs once and may itself set up a new bet.
    if (callback) std::exchange(callback, nullptr)();
}

void LayerBetGame::AllowBets(bool allowed) {
    for (const Ref<Button>& button : buttons) button->SetInteractable(allowed);
}

void LayerBetGame::OnDieShown() {
    const bool hasWon = score != 0;
    textDesc->SetText(Format("剩余积分:{0}<br>选择大小:{1}/{2}次数<br>选择:[{3}({4})]", score,
                             FreeCountGame(), MaxCountGame(), ChoiceText(),
                             hasWon ? "<color=green>胜</color>" : "<color=red>负</color>"));
    AllowBets(hasWon && FreeCountGame() > 0);
    if (!hasWon) return OfferRefund();
    if (toggleCloseAuto->IsOn() && FreeCountGame() == 0) StartRoutine(CloseSoon());
}

void LayerBetGame::OfferRefund() {
    // The ship may win a new stake while the box is open, so the lost one is kept here. It comes back once,
    // however often the video rewards.
    const auto refund = [board = simgameExploreControl, owed = std::make_shared<std::int64_t>(scoreOld)] {
        if (board && *owed > 0) board->AddGameScore(std::exchange(*owed, 0), false);
    };
    MainCanvasControl::MessageADBox(
        [refund, close = Bound(*this, &LayerBetGame::OnClickClose)](int code) {
            // The panel closes on either answer. The refund carries its own board reference and
            // amount, so it does not need the panel when the video ends.
            if (code == PerfabMessageBox::kVideo) MainCanvasControl::PlayAD(refund);
            close();
        },
        "广告权益", "是否看广告获取失去的积分？", "归还积分");
}

Routine LayerBetGame::CloseSoon() {
    co_await Wait::Seconds(1);
    OnClickClose();
}

void LayerBetGame::PayStake() {
    gameObjectDice->Owner().Hide();
    // score is already 0 when AddGameScore runs, so a second call pays nothing.
    if (score > 0) simgameExploreControl->AddGameScore(std::exchange(score, 0), false);
}

}  // namespace myriad
