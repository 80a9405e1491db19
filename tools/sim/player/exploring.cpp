/*
 * Plays one visit to the dice board through the same click handlers that its buttons use.
 * `Explore` stocks up on dice before it rolls, because the stakes are chosen from the stock, and
 * opens chests last, so that those won on the way are included. Each step waits for the board to
 * settle before the next click.
 */
#include "sim/player/exploring.h"

#include "foundation/text/format.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "sim/sitting.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

// Ends a visit even if the stock would last longer.
constexpr int kMostRolls = 50;
/// Stakes are raised while the dice would last for this many rolls.
constexpr int kFewestRolls = 8;

// Waits until the dice can be thrown again, and spins the wheel first if the move has brought it
// up. The call before the first roll waits for the board to be ready.
void FinishMove(Sitting& sitting, SimgameExploreControl& board) {
    sitting.WaitUntil([&] { return board.CanDice(); });
    if (!board.wheel.contentTurntable->IsShown()) return;
    board.OnClick(SimgameExploreControl::kSpinWheel);
    sitting.WaitUntil([&] { return !board.wheel.contentTurntable->IsShown(); });
}

/// Goes round the multipliers to the highest that the stock allows.
void ChooseStake(SimgameExploreControl& board, SimgameExploreControl::DiceKind kind,
                 const std::int64_t& stake, std::int64_t stock) {
    // `stake` refers to the board's own field and changes with each click, while `first` is a copy
    // that marks the full circle. With 50 dice a stake of 5 passes, since 5 * 8 = 40, but 10 does
    // not. The fallback of 1 has to be among the multipliers, or the last loop would not end.
    std::int64_t best = 1;
    const std::int64_t first = stake;
    do {
        board.OnClickDiceDouble(kind);
        if (stake * kFewestRolls <= stock) best = std::max(best, stake);
    } while (stake != first);
    while (stake != best) board.OnClickDiceDouble(kind);
}

void RollDice(Sitting& sitting, SimgameExploreControl& board) {
    const SaveGameExplore& save = ExploreSave();
    const ExploreChoices& choices = *board.choices;
    ChooseStake(board, SimgameExploreControl::kNormalDice, choices.SimgameExploreDouble, save.games);
    ChooseStake(board, SimgameExploreControl::kGoldenDice, choices.SimgameExploreDoubleAD, save.diceAD);
    for (int roll = 0; roll < kMostRolls; ++roll) {
        // Normal dice go first, and golden ones are used once the normal stock no longer covers
        // its stake.
        if (save.games >= choices.SimgameExploreDouble) {
            board.OnClick(SimgameExploreControl::kRoll);
        } else if (save.diceAD >= choices.SimgameExploreDoubleAD) {
            // The chosen face goes round with the roll number: 1 for roll 0, 2 for roll 1, and 1
            // again after `kDieFaces` rolls.
            board.OnClickDice(1 + roll % kDieFaces);
        } else {
            return;
        }
        FinishMove(sitting, board);
    }
}

void OpenChests(Sitting& sitting, SimgameExploreControl& board) {
    board.OpenBoxGame();
    for (int kind = 0; kind < ConfigGameExploreConfig::kChestKinds; ++kind) {
        while (ExploreSave().countTreasureChest[kind] > 0) {
            sitting.log.NoteHad(Format("chest_{0}", kind));
            board.OnClickBoxGame(kind);
            sitting.WaitUntil([&] { return !board.chests.gameObjectOpenBoxSlider->IsShown(); });
        }
    }
}

}  // namespace

void Explore(Sitting& sitting) {
    MainCanvasControl& canvas = *MainCanvasControl::Instance();
    canvas.OpenGame(MainCanvasControl::kExplore);
    // Gives the board time to appear, since the search below is dereferenced unchecked.
    sitting.Wait(1);
    SimgameExploreControl& board = *sitting.Root().FindBelow<SimgameExploreControl>();
    while (CanWatchDiceVideo() && sitting.WatchVideo(ClaimDiceVideoBonus)) {
    }
    // The other half is for the equipment.
    if (BuyDice((GameState().score() / DicePrice(2)).ToInt())) sitting.log.NotePurchase();
    FinishMove(sitting, board);
    RollDice(sitting, board);
    OpenChests(sitting, board);
    board.Leave();
    canvas.ShowHome();
    sitting.Wait(1);
}

}  // namespace myriad
