/*
 * Puts the game into a state where the result of a move on the explore board can be worked out by
 * hand. A test calls StartGame or StartOnSmallBoard once and then Reopen for a clean save before
 * each scene. Tables and save are edited through static access to the running game, so the game
 * has to be started first.
 */
#include "journeys/explore/explore_journey.h"

#include "battle/home_land.h"
#include "engine/core/random.h"
#include "scenes/minigames/explore/explore_layout.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void ExploreJourney::StartGame() {
    Start();
    HomeLand::Instance()->CloseMap();
    Game().Frame();
    GameState().dataSave.saveGameBase.secondsMoney = 10000;
}

void ExploreJourney::StartOnSmallBoard() {
    constexpr int kSquares = 8;
    StartGame();
    BoardPlan plan;
    ConfigGameExploreConfig& table = Table();
    table.trees.clear();
    for (int i = 0; i < kSquares; ++i) {
        // The last square leads back to the first: (7 + 1) % 8 = 0. The pair i / 2, i % 2 differs
        // for each square, for example 2, 1 for "5".
        plan.push_back(
            {std::to_string(i), i / 2, i % 2, std::to_string((i + 1) % kSquares), i == 6 ? "B" : ""});
        // Rows are added in the order of their keys, which lets Square(i) find square i by index.
        table.trees.emplace_back().key = std::to_string(i);
    }
    plan.push_back({"B", 5, 0, {}, {}});
    table.keyStart = "0";
    table.supplyBox.clear();
    table.supplyBoxOut.clear();
    table.valueADDouble = 2;
    for (ConfigTreasureChest& chest : table.treesTreasureChest) chest.score = 1000;
    // Comes after the last edit, so that what init() works out matches the new rows.
    table.init();
    MainCanvasControl::Instance()->perfabSimgameExplore = ExploreTemplate(plan);
}

void ExploreJourney::OpenBoard() {
    Tap("#tab.games");
    Tap("#open.explore");
    Game().Frame();
}

void ExploreJourney::CloseBoard() {
    Board()->Leave();
    Game().Frame();
}

void ExploreJourney::Reopen(const std::function<void(SaveGameExplore&)>& prepare) {
    if (Board() != nullptr) CloseBoard();
    // The old board is closed before its save is cleared, and `prepare` runs before the new one
    // opens, so the board starts from the prepared values. Of the base save only the money is
    // reset here.
    ExploreSave() = {};
    GameState().dataSave.saveGameBase.money = 0;
    if (prepare) prepare(ExploreSave());
    OpenBoard();
}

void ExploreJourney::Move(int steps, std::int64_t multiplier) {
    Board()->choices->SimgameExploreDoubleAD = multiplier;
    // Adds as many golden dice as the roll stakes, which is why it costs nothing.
    ExploreSave().diceAD += multiplier;
    Board()->OnClickDice(steps);
    WaitForRest();
}

void ExploreJourney::WaitForRest() {
    WaitUntil([this] { return Board()->CanDice(); });
    Game().Frame();
}

SimgameExploreControl* ExploreJourney::Board() {
    return MainCanvasControl::Instance()->contentGame->FindBelow<SimgameExploreControl>();
}

ConfigGameExploreConfig& ExploreJourney::Table() {
    return ConfigDescription::Instance()->gameExplore.GameExploreConfig;
}

void ExploreJourney::PutEvent(int index, ConfigGameExploreEvent event) {
    event.key = "试验事件";
    event.order = 1;
    Square(index).kind = emExplorePrize::EP_Event_Open;
    // The unknown key comes first, so the board must pass over it to reach the real event.
    Square(index).listEvent = {"no such event", event.key};
    Table().treesEvent = {std::move(event)};
    Table().init();
}

// Draws from a separate Random built from the rule generator, which therefore still has this
// number to give to the next roll.
int ExploreJourney::NextDie() { return Random(RuleRandom()).Range(1, 7); }

}  // namespace myriad
