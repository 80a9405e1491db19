/*
 * Checks the rules of the explore board by rolling chosen numbers and comparing what the player
 * holds afterwards. The small board is a ring of squares 0 to 7 with a branch to B at square 6. A
 * typical test edits the squares or events, calls Reopen to begin from a fresh save, moves and
 * then reads the saved progress through Holdings. Other tests close the board in the middle of a
 * move or a spin to see that the save carries it on. The last one plays thousands of automatic
 * rolls on the full board.
 */
#include <set>

#include "engine/core/random.h"
#include "foundation/numbers/big_integer_extends.h"
#include "journeys/explore/explore_journey.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

using enum emExplorePrize;
using enum emExploreEvent;
using testing::ElementsAre;

// A snapshot of what a move can change. The defaults describe a move of two that pays nothing, so
// a table row names only what differs.
struct Holdings {
    std::int64_t money = 0, points = 0, dice = 0, golden = 0;
    std::string square = "2";

    static Holdings Now() {
        const SaveGameExplore& save = ExploreSave();
        return {GameState().money().ToInt64(), save.score, save.games, save.diceAD, save.key_block};
    }
    // The tuple refers to the members instead of copying them, so it must not outlive its
    // Holdings. A temporary such as Now() lasts just long enough for the comparison it is used in.
    auto Fields() const { return std::tie(money, points, dice, golden, square); }
};

using ExploreBoard = ExploreJourney;

TEST_F(ExploreBoard, SquaresPayByTheRollAndTheVideoBonus) {
    // Columns are the square's kind, the roll's multiplier, the video bonus held and the result.
    // Money of 5 at ten times with the bonus gives 5 * 10 * 2 = 100. The points of 2.999 are
    // multiplied before they are rounded, so ten times gives 30 and not 20.
    const struct {
        emExplorePrize kind;
        std::int64_t multiplier, boosted;
        Holdings expected;
    } cases[] = {
        {EP_Money, 1, 0, {.money = 5}},
        {EP_Money, 10, 1, {.money = 100}},
        {EP_Box_Score, 10, 0, {.points = 50}},
        {EP_Box_Score, 10, 1, {.points = 60}},
        {EP_Box_Score, 10, 10, {.points = 100}},
        {EP_Money_Box_Score, 10, 0, {.money = 50, .points = 30}},
        {EP_Game_Add, 10, 0, {.dice = 1}},
        {EP_Back_Start, 1, 0, {.money = 5, .dice = 1}},
        {EP_Back_Start, 10, 0, {.money = 50, .dice = 9}},
        {EP_Turntable, 10, 0, {.money = 700'000}},
        {EP_Block_Dice, 10, 0, {}},
    };
    StartOnSmallBoard();
    Table().TurntableTrees = {{.value = 7, .order = 1}};
    Square(2).int_value = 5;
    Square(2).float_value = 2.999f;
    for (const auto& each : cases) {
        // The distance from the start of the array is the row's index, which a failure message
        // then shows.
        SCOPED_TRACE(&each - cases);
        Square(2).kind = each.kind;
        Reopen([&](SaveGameExplore& save) { save.gameDoubleAD = each.boosted; });
        Move(2, each.multiplier);
        EXPECT_EQ(Holdings::Now().Fields(), each.expected.Fields());
        // One move uses up the whole bonus, even where ten were held.
        EXPECT_EQ(ExploreSave().gameDoubleAD, 0);
    }
}

TEST_F(ExploreBoard, EventsActAtOnce) {
    // Money and points start at 50 and the event's value is 3. Gains follow the roll's multiplier,
    // 50 + 3 * 10 = 80, but losses do not, 50 - 3 = 47. The rows with dice held show that a reward
    // for owning dice leaves them in place and that without dice it pays nothing, or a golden one
    // in the last kind.
    const struct {
        emExploreEvent kind;
        std::int64_t diceHeld;
        Holdings expected;
    } cases[] = {
        {EE_Dice_Add, 0, {50, 50, 1}},       {EE_Run, 0, {50, 50, 0, 0, "5"}},
        {EE_RunTo, 0, {50, 50, 0, 0, "7"}},  {EE_Score_Add, 0, {50, 80}},
        {EE_Score_Lose, 0, {50, 47}},        {EE_Money_Add, 0, {80, 50}},
        {EE_Money_Lose, 0, {47, 50}},        {EE_Money_Games, 0, {50, 50}},
        {EE_Money_Games, 3, {80, 50, 3}},    {EE_Score_Games, 0, {50, 50}},
        {EE_Score_Games, 4, {50, 80, 4}},    {EE_FreeDice_Games, 0, {50, 50, 0, 1}},
        {EE_FreeDice_Games, 3, {50, 50, 3}},
    };
    StartOnSmallBoard();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        PutEvent(2, {.kind = each.kind, .int_value = 3, .string_value = "7"});
        Reopen([&](SaveGameExplore& save) {
            save.games = each.diceHeld;
            save.score = 50;
            GameState().AddMoney(50);
        });
        Move(2, 10);
        EXPECT_EQ(Holdings::Now().Fields(), each.expected.Fields());
        EXPECT_TRUE(Sees("试验事件"));
    }
}

TEST_F(ExploreBoard, PendingEventsLastForTheirUsesOrTheLap) {
    StartOnSmallBoard();
    for (const int index : {2, 3, 4}) Square(index) = {std::to_string(index), EP_Money_Box_Score, {}, 10, 1};

    // The event triples money for two uses. Squares 2 and 3 then pay 30 each and square 4 only 10,
    // while the points stay at 1 per square. The board is closed in between to show that the
    // remaining use is saved.
    PutEvent(1, {.kind = EE_Money_Double, .int_value = 3, .int_value2 = 2});
    Reopen();
    Move(1);
    EXPECT_TRUE(Sees("(2/2)"));
    Tap("轻触继续");
    EXPECT_TRUE(Sees("试验事件")) << "the card closed before it had come in";
    // A tap is ignored until the card has come in, so the second tap needs this wait.
    Wait(0.5);
    Tap("轻触继续");
    EXPECT_FALSE(Sees("试验事件"));
    Move(1);
    CloseBoard();
    OpenBoard();
    EXPECT_TRUE(Sees("(1/2)"));
    Move(1);
    Move(1);
    EXPECT_EQ(Holdings::Now().Fields(), (Holdings{30 + 30 + 10, 3, 0, 0, "4"}.Fields()));
    EXPECT_FALSE(Sees("[金钱奖励]"));

    CloseBoard();
    PutEvent(1, {.kind = EE_Score_Double_Circle, .int_value = 5});
    Reopen();
    Move(1);
    Move(3);
    EXPECT_EQ(ExploreSave().score, 5);
    // Six steps from 4 end on 2 by way of the start, so the square pays its plain 1 and no longer
    // 5.
    Move(6);
    EXPECT_EQ(ExploreSave().score, 6) << "the lap ends on the way past the start";

    CloseBoard();
    PutEvent(1, {.kind = EE_Single_Double});
    Reopen();
    Move(1);
    // Six steps ahead of 1 would be 7; square 3 lies six steps back. From there four steps reach 7
    // whichever way round the ring is taken.
    Move(6);
    EXPECT_EQ(ExploreSave().key_block, "3");
    Move(4);
    EXPECT_EQ(ExploreSave().key_block, "7");
}

// A trigger counts the moves made after landing on it. The moves end on 1, 2 and 5, so points
// count two moves and money counts one. The last move passes the start and pays 7 * 2 = 14 points
// and 100 * 1 money without counting itself, and passing squares 1 and 2 again starts no new
// trigger.
TEST_F(ExploreBoard, TriggersCountMovesUntilTheStart) {
    StartOnSmallBoard();
    Square(1) = {"1", EP_Trigger_Score, {}, 7};
    Square(2) = {"2", EP_Trigger_Money, {}, 100};
    Reopen();
    for (const int steps : {1, 1, 3}) Move(steps);
    EXPECT_TRUE(Sees("累计积分\n2"));
    EXPECT_TRUE(Sees("累计金钱\n1"));
    Move(6);
    EXPECT_EQ(Holdings::Now().Fields(), (Holdings{100, 14, 0, 0, "3"}.Fields()));
    EXPECT_FALSE(Sees("累计积分\n"));
}

TEST_F(ExploreBoard, TheMoneyOfALapIsToldAsPaid) {
    StartOnSmallBoard();
    Square(2) = {"2", EP_Trigger_Money, {}, 100};
    GameState().dataSave.saveGameBase.signMax = 1;
    Reopen();
    for (const int steps : {1, 1, 3}) Move(steps);
    TakeToasts();
    const BigInteger before = GameState().money();
    Move(6);
    // One counted move at 100 is doubled by the sign-in, and the toast has to name this paid sum,
    // not the plain 100.
    EXPECT_EQ(GameState().money() - before, 200);
    EXPECT_TRUE(SawToast("触发累计奖励+200"));
}

// The money buff of strength 1 and a sign-in of 2 make a money factor of 4, which a prize of one second's
// income pays and the header shows.
TEST_F(ExploreBoard, TheHeaderShowsTheIncomeAsASquarePaysIt) {
    EditSave([this](DataSave& save) {
        save.saveGameBase.signMax = 2;
        // The buff runs out an hour after the game's fixed time, so it is still active when the
        // square pays.
        save.saveBuffers.NewItemBuffer({"财源滚滚", options.app.fixedTime->AddSeconds(3600).ToTicks()});
    });
    StartOnSmallBoard();
    Square(2) = {"2", EP_Money, {}, 10000};
    Reopen();
    Move(2);
    EXPECT_EQ(GameState().money(), 4 * 10000);
    EXPECT_EQ(TextOf("textIncome"), "收益:" + BigIntegerExtends::BToS(GameState().money()) + "/秒");
}

TEST_F(ExploreBoard, TheNextRollSettlesTheSquaresBets) {
    // The dice square bets on the next roll: one pip loses, taking 5 dice to 4 but never below
    // none, and two pips win. The score square pays its value times the pips and the multiplier, 3
    // * 4 * 10 = 120.
    const struct {
        emExplorePrize kind;
        int pips;
        std::int64_t multiplier, diceHeld;
        Holdings expected;
    } cases[] = {
        {EP_Game_Dice, 1, 10, 0, {}},
        {EP_Game_Dice, 1, 10, 5, {.dice = 4}},
        {EP_Game_Dice, 2, 1, 0, {.dice = 1, .square = "3"}},
        {EP_Game_Dice, 2, 10, 0, {.dice = 5, .square = "3"}},
        {EP_Score_Dice, 4, 10, 0, {.points = 120, .square = "5"}},
    };
    StartOnSmallBoard();
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Square(1) = {"1", each.kind, {}, 3};
        Reopen([&](SaveGameExplore& save) { save.games = each.diceHeld; });
        Move(1);
        Move(each.pips, each.multiplier);
        EXPECT_EQ(Holdings::Now().Fields(), each.expected.Fields());
        EXPECT_FALSE(ExploreSave().isGameDiceBet || ExploreSave().bet_score_dice != 0);
    }
}

TEST_F(ExploreBoard, TheLockAndTheSupplyBoxGoOnlyWhereTheyMay) {
    StartOnSmallBoard();
    for (ConfigGameExploreBlock& square : Table().trees)
        square.canLock = square.key == "1" || square.key == "3";
    Square(1).kind = EP_Block_Lock;
    Square(3).kind = EP_Money;
    Square(3).int_value = 5;
    Table().supplyBox = "3";
    // The box may not move to a listed square, which leaves 7 as its only place.
    Table().supplyBoxOut = {"0", "1", "2", "3", "4", "5", "6", "B"};
    Reopen();
    Move(1);
    // Squares 1 and 3 may be locked, but the ship stands on 1, so the lock goes to 3.
    EXPECT_THAT(ExploreSave().listLockBlock, ElementsAre("3"));
    Move(2);
    // The locked square withholds its 5 money and the landing removes the lock. The supply box on
    // it still gives its die.
    EXPECT_EQ(Holdings::Now().Fields(), (Holdings{.dice = 1, .square = "3"}.Fields()));
    EXPECT_THAT(ExploreSave().listLockBlock, ElementsAre());
    EXPECT_EQ(ExploreSave().supplyBox_block, "7");

    // Now no square is free for the lock except the one under the ship, and none at all for the
    // box. Landing on both again must change nothing: no lock appears and the box stays on 7.
    Square(3).canLock = false;
    Table().supplyBoxOut.push_back("7");
    Move(4);
    Move(2);
    EXPECT_THAT(ExploreSave().listLockBlock, ElementsAre());
    EXPECT_EQ(ExploreSave().supplyBox_block, "7");
}

TEST_F(ExploreBoard, ABranchIsTakenOnlyFromRestAndALostShipReturnsToTheStart) {
    StartOnSmallBoard();
    Reopen([](SaveGameExplore& save) { save.key_block = "5"; });
    // The move from 5 only passes the fork at 6 and goes on to 7. Starting from rest on 6, one
    // step leads to B instead.
    Move(2);
    EXPECT_EQ(ExploreSave().key_block, "7");

    Reopen([](SaveGameExplore& save) { save.key_block = "6"; });
    Move(1);
    EXPECT_EQ(ExploreSave().key_block, "B");
    Move(3);
    EXPECT_EQ(ExploreSave().key_block, "0");
    Move(1);
    EXPECT_EQ(ExploreSave().key_block, "1");

    // The saved square does not exist on this board, so the ship falls back to the start. The
    // events show how the history is worded: steps alone, text alone when the steps are 0, or
    // both.
    Reopen([](SaveGameExplore& save) {
        save.key_block = "gone";
        save.dice = 4;
        save.listEvent = {{3, ""}, {0, "休息"}, {2, "捡到骰子"}};
    });
    EXPECT_TRUE(Board()->CanDice());
    EXPECT_EQ(ExploreSave().key_block, "0");
    EXPECT_THAT(See().texts, testing::IsSupersetOf({"前进3格", "休息", "前进2格,捡到骰子"}));
}

TEST_F(ExploreBoard, AMoveThatIsLeftIsMadeAgainInFull) {
    StartOnSmallBoard();
    Reopen([](SaveGameExplore& save) { save.diceAD = 1; });
    Tap("#golden");
    Tap("#pips5");
    // Waits until the ship is on its way, two squares into a move of five. The save still holds
    // the start and the chosen pips, so the reopened board repeats all five steps and does not go
    // on from 2.
    WaitUntil([&] { return Board()->moves.NowBlock().key == "2"; });
    Tap("#leave");
    Tap("确定");
    ASSERT_EQ(Board(), nullptr);
    OpenBoard();
    EXPECT_EQ(Board()->moves.NowBlock().key, "0");
    WaitForRest();
    EXPECT_EQ(ExploreSave().key_block, "5");
}

TEST_F(ExploreBoard, TheWheelPaysASavedStakeOnce) {
    // The sectors are 90 degrees wide and include their lower edge. Sector 0 lies across zero,
    // from 315 up to 45, so both ends of the circle are tried.
    for (const auto& [angle, sector] : {std::pair{44.9f, 0}, {45, 1}, {135, 2}, {314.9f, 3}, {315, 0}}) {
        EXPECT_EQ(ExploreWheel::indexLight(angle), sector) << angle;
    }
    StartOnSmallBoard();
    Reopen([](SaveGameExplore& save) { save.value_Turntable = 1000; });
    Tap("转动");
    Wait(1);
    EXPECT_FALSE(CanTap("转动"));
    // Leaving in the middle of a spin must not lose the saved stake or pay it. The wheel can be
    // turned again after reopening, and the stake falls to zero once it is paid.
    Tap("#leave");
    OpenBoard();
    Tap("转动");
    WaitUntil([] { return ExploreSave().value_Turntable.IsZero(); }, 9);
    const auto& lights = Board()->wheel.showLight;
    const auto lit = std::ranges::find_if(lights, [](const auto& light) { return light->IsShown(); });
    // The result of the spin is not chosen by the test, so the lit lamp tells which multiplier the
    // payment must match.
    EXPECT_EQ(GameState().money(), 1000 * ExploreWheel::kMultipliers.at(lit - lights.begin()));
    EXPECT_TRUE(CanTap("#roll"));
}

TEST_F(ExploreBoard, ThousandsOfAutomaticRollsNeverStick) {
    constexpr float kLongFrame = 0.3f;
    constexpr int kMostFramesPerRoll = 100;
    StartGame();
    GameState().bonus.gBufferSpeedPlayer = 1;
    GameState().lockSave = true;
    ExploreSave().games = 100'000'000;
    ExploreSave().diceAD = 50;
    OpenBoard();
    Tap("自动骰子");
    Tap("疯狂模式");

    // The fixed seed makes the interruptions come at the same draws in each run, so a failure can
    // be repeated.
    Random whim(7);
    std::set<std::string> visited;
    // A reference to the live counter, so reading it in the loop shows the rolls made up to that
    // frame.
    const std::int64_t& rolled = GameState().saveAchievement().countDicesExplore;
    std::int64_t rolledBefore = 0;
    // Frames without a new roll are counted, and reaching 100 of them, 30 seconds of game time,
    // means that the board is stuck.
    for (int rolls = 0, idleFrames = 0; rolls < 5000; ++idleFrames) {
        ASSERT_LT(idleFrames, kMostFramesPerRoll) << "on square " << ExploreSave().key_block;
        if (whim.Range(0, 400) == 0) {
            CloseBoard();
            OpenBoard();
            // The interrupted move has to finish first, since the tap on the roll button is what
            // sets the automatic rolls going again.
            WaitForRest();
            Board()->OnClick(SimgameExploreControl::kRoll);
        } else if (rolls == 0) {
            Board()->OnClick(SimgameExploreControl::kRoll);
        }
        Game().GetApp().GetEngine().Frame(kLongFrame);
        visited.insert(ExploreSave().key_block);
        // Stores the current count and compares the previous one with it. If they are equal, no
        // roll was made in this frame and the idle count goes on.
        if (std::exchange(rolledBefore, rolled) == rolled) continue;
        ++rolls;
        idleFrames = 0;
    }
    // Enough rolls were made to stand on each square at least once, branches included.
    EXPECT_EQ(visited.size(), Table().trees.size());
}

}  // namespace
}  // namespace myriad
