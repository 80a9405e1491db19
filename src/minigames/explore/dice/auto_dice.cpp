/*
 * Keeps rolling the dice after each move while its toggle is on. BeginIfChosen marks the run as
 * started, OnMoveEnded sets a pause, and CountDown, driven by Update, calls Roll when the pause is
 * over. Roll chooses a stake from the square and the stock and hands it to board.dice; the end of
 * that move sets the next pause.
 */
#include "minigames/explore/dice/auto_dice.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/text/format.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/board/perfab_block.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr float kPauseSeconds = 1;
/// From an arrow square, to the square that pays by the pips of the next roll.
constexpr int kGoldenSteps = 4;
/// What is staked on that square.
constexpr std::int64_t kPipSquareStake = 2000;
constexpr std::int64_t kCrazyCost = 10000;
constexpr std::int64_t kCrazyMultiplier = 7000;

bool IsArrow(const ConfigGameExploreBlock* square) {
    using enum emExplorePrizeIcon;
    return square != nullptr && (square->icon == EP_LeftArrow || square->icon == EP_RightArrow);
}

}  // namespace

void AutoDice::SetUp() {
    toggleAutoDice->SetOnSilently(board.choices->IsOperationAutoDice);
    toggleCrazyDice->SetOnSilently(board.choices->IsOperationCrazyDice);
}

void AutoDice::Update() {
    const bool isAllowed = MainCanvasControl::isNetworkTime() && GameState().bonus.gBufferSpeedPlayer > 0;
    toggleAutoDice->SetInteractable(isAllowed);
    toggleCrazyDice->SetInteractable(isAllowed);
    // Losing the network time or the speed buff ends a running series, and getting them back does
    // not resume it: isAutoDice is set again only in BeginIfChosen.
    if (!isAllowed) Stop();
    textAutoDice->SetText(isAutoDice ? "停止自动骰子" : "开始自动骰子");
    textAutoDice->SetShown(IsChosen());
    CountDown();
}

bool AutoDice::IsCrazy() const { return isAutoDice && toggleCrazyDice->IsOn(); }

bool AutoDice::IsChosen() const { return toggleAutoDice->IsInteractable() && toggleAutoDice->IsOn(); }

void AutoDice::BeginIfChosen() {
    isAutoDice = IsChosen();
    // The countdown of the last move would cut into this roll.
    timeAutoRun = 0;
}

void AutoDice::OnMoveEnded() {
    // The toggle alone starts the pause. Whether a roll follows is decided when it runs out,
    // because Stop may have been called by then.
    if (IsChosen()) timeAutoRun = kPauseSeconds;
}

void AutoDice::CountDown() {
    // An open bet freezes the pause of a running series instead of ending it, and the rest counts
    // down once the bet is closed.
    if (timeAutoRun <= 0 || (isAutoDice && board.IsBetOpen())) return;
    timeAutoRun -= Time::Delta();
    if (timeAutoRun <= 0 && isAutoDice) Roll();
}

void AutoDice::Roll() {
    board.events.panel->Owner().Hide();
    if (!board.CanDice()) return Stop();

    const SaveGameExplore& save = ExploreSave();
    const ConfigGameExploreBlock* square = board.moves.NowBlock().gameExploreBlock;
    // With too few golden dice for the chosen multiplier, an arrow square falls through to the
    // ordinary roll below.
    if (const std::int64_t golden = board.choices->SimgameExploreDoubleAD;
        IsArrow(square) && save.diceAD >= golden) {
        board.dice.StakeGolden(kGoldenSteps, golden);
        return MainCanvasControl::IPopText(Format("自动骰子-使用{0}个金骰子", golden));
    }

    std::int64_t multiplier = board.choices->SimgameExploreDouble;
    std::int64_t cost = multiplier;
    if (square != nullptr && square->kind == emExplorePrize::EP_Score_Dice) {
        const bool goesAllOut = IsCrazy() && save.games >= kCrazyCost;
        // Cost and multiplier differ only when going all out. With 12000 dice, crazy mode pays
        // 10000 and multiplies by 7000; with 1500 dice, either mode pays 1500 and multiplies by
        // 1500.
        cost = goesAllOut ? kCrazyCost : std::min(kPipSquareStake, save.games);
        multiplier = goesAllOut ? kCrazyMultiplier : cost;
        MainCanvasControl::IPopText(Format("自动骰子-使用{0}个骰子", cost));
    }
    // The cost is 0 when the pip square meets an empty stock. That case, like a multiplier above
    // the stock, ends the series and opens the shop.
    if (cost > 0 && cost <= save.games) return board.dice.Stake(multiplier, cost);
    Stop();
    board.shop.Open();
}

}  // namespace myriad
