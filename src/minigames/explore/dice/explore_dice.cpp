/*
 * Takes a roll from the button to the move on the board. An ordinary roll pays its dice in Stake,
 * draws the result into the save and throws the die; once the die has been seen,
 * OnEventDiceAnimator takes the pips from the save and starts the move. A golden roll comes with
 * its pips already chosen, so StakeGolden moves at once without a die. The multipliers the player
 * has chosen live in board.choices, which the automatic roller reads as well.
 */
#include "minigames/explore/dice/explore_dice.h"

#include <algorithm>
#include <span>

#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/text/format.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/dice/tumbling_die.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr std::int64_t kMultipliers[] = {1, 10, 50, 500, 2000};
constexpr std::int64_t kGoldenMultipliers[] = {1, 10, 50, 500};
constexpr std::int64_t kLargestNumberedMultiplier = 9999;

// Steps to the next entry, and returns to the first after the last one or from a value that is not
// in the list. In kMultipliers, 10 lies 4 places before the end and leads to 50; 2000 lies 1
// before it and leads back to 1; an unknown value lies 0 before it and gives 1.
void Cycle(std::int64_t& multiplier, std::span<const std::int64_t> cycle) {
    const auto place = std::ranges::find(cycle, multiplier);
    multiplier = cycle.end() - place > 1 ? place[1] : cycle.front();
}

std::string MultiplierText(std::int64_t multiplier) {
    return multiplier > kLargestNumberedMultiplier ? "Max" : Format("X{0}", multiplier);
}

void CountDiceRolled(std::int64_t count) {
    std::int64_t& total = GameState().saveAchievement().countDicesExplore;
    total = SaturatingAdd(total, count);
}

}  // namespace

void ExploreDice::SetUp() {
    gameObjectDice->onShown = [this] { OnEventDiceAnimator(); };
}

void ExploreDice::Refresh() {
    const SaveGameExplore& save = ExploreSave();
    const ConfigGameExploreConfig& table = ExploreTable();
    const std::int64_t golden = board.choices->SimgameExploreDoubleAD;
    textDouble->SetText(MultiplierText(board.choices->SimgameExploreDouble));
    textDoubleAD->SetText(MultiplierText(golden));
    textGoldenDouble->SetText(golden > kLargestNumberedMultiplier ? "倍数:Max" : Format("倍数:X{0}", golden));
    textGames->SetText(Format("{0}个", save.games));
    textDiceAD->SetText(Format("{0}个", save.diceAD));

    buttonAD->SetShown(CanWatchDiceVideo());
    textLookADs->SetText(Format("广告:{0}/{1}", save.lookADs, table.LookADDays));
    gameObjectADDouble->SetShown(save.gameDoubleAD > 0);
    textADDouble->SetText(Format("广告收益X{0}({1})", table.valueADDouble, save.gameDoubleAD));
}

// The die's object is shown by the throw and hidden by OnEventDiceAnimator, so its visibility
// doubles as the rolling state.
bool ExploreDice::IsRolling() const { return gameObjectDice->Owner().IsShown(); }

void ExploreDice::NextMultiplier() { Cycle(board.choices->SimgameExploreDouble, kMultipliers); }

void ExploreDice::NextGoldenMultiplier() { Cycle(board.choices->SimgameExploreDoubleAD, kGoldenMultipliers); }

void ExploreDice::Roll() {
    if (board.autoDice.IsRunning()) return board.autoDice.Stop();
    if (!board.CanDice()) return;
    const std::int64_t multiplier = board.choices->SimgameExploreDouble;
    if (ExploreSave().games < multiplier) {
        board.gameSimgameExploreDouble = 0;
        return board.shop.Open();
    }
    // Has to come before Stake, which asks IsCrazy for the clip to play; that is true only once
    // the automatic series is marked as running.
    board.autoDice.BeginIfChosen();
    Stake(multiplier, multiplier);
}

void ExploreDice::OpenGoldenPanel() {
    const std::int64_t multiplier = board.choices->SimgameExploreDoubleAD;
    if (ExploreSave().diceAD >= multiplier) return gameObjectGolden->Show();
    MainCanvasControl::IPopText(Format("金骰子不足{0}个，观看广告获取更多金骰子吧!", multiplier));
}

void ExploreDice::RollGolden(int pips) {
    if (!board.CanDice()) return;
    const std::int64_t multiplier = board.choices->SimgameExploreDoubleAD;
    // The stock is tested again here, because the panel was opened by an earlier call and the
    // stock may have changed since.
    if (ExploreSave().diceAD < multiplier) {
        board.gameSimgameExploreDouble = 0;
        return MainCanvasControl::IPopText("金骰子不足，观看广告获取更多金骰子吧!");
    }
    board.gameSimgameExploreDouble = multiplier;
    gameObjectGolden->Hide();
    StakeGolden(pips, multiplier);
}

// Callers must have compared the cost with the stock. Nothing is refused here: AddGameCount would
// stop at 0 and the roll would still go ahead.
void ExploreDice::Stake(std::int64_t multiplier, std::int64_t cost) {
    board.gameSimgameExploreDouble = multiplier;
    AddGameCount(-cost);
    CountDiceRolled(multiplier);
    // The result is settled before the animation, which only displays it. The save carries it over
    // to OnEventDiceAnimator.
    ExploreSave().dice = RollDie();
    gameObjectDice->Throw(ExploreSave().dice, board.autoDice.IsCrazy());
}

// As with Stake, the caller checks the stock first.
void ExploreDice::StakeGolden(int pips, std::int64_t cost) {
    AddFreeGameCount(-cost);
    CountDiceRolled(cost);
    AudioEffectManager::PlayTop("applygolddice");
    board.moves.Run(board.events.StepsOfRoll(pips), false);
}

void ExploreDice::OnEventDiceAnimator() {
    // Hiding the die ends IsRolling before the move begins.
    gameObjectDice->Owner().Hide();
    // Reading the roll also clears it, so a repeated event would find 0 pips and not the same roll
    // again.
    const int pips = std::exchange(ExploreSave().dice, 0);
    board.moves.Run(board.events.StepsOfRoll(pips), false);
}

}  // namespace myriad
