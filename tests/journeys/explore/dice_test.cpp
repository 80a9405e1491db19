/*
 * Rolls the dice of the explore board, by hand and automatically, and checks what each roll costs,
 * where the ship lands and which music plays meanwhile. Most tests start on the small board and
 * call Reopen to set the number of dice before a roll. A roll is over when WaitForRest returns;
 * automatic rolling then goes on by itself after a countdown, so those tests look at the dice at a
 * chosen moment.
 */
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/audio/audio_manager.h"
#include "journeys/explore/explore_journey.h"
#include "platform/audio/silent_audio_device.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

using ExploreRolls = ExploreJourney;

TEST_F(ExploreRolls, TheBoardPlaysItsOwnMusicWhileItIsOpen) {
    Start();
    const auto music = [] {
        return static_cast<SilentAudioDevice*>(AudioDevice::Instance())->AudibleMusic();
    };
    Wait(1);
    // Kept as a copy, to show that leaving the board brings back the very tune that played before.
    const std::string battleTune = music();
    OpenBoard();
    EXPECT_THAT(music(), testing::HasSubstr(ConfigDescription::configMusics().configGameSound.simGameRicher));
    EXPECT_TRUE(AudioEffectManager::LockGameSound());
    AudioManager::Instance()->Volume(false);
    EXPECT_EQ(music(), "");
    AudioManager::Instance()->Volume(true);
    Tap("#leave");
    EXPECT_EQ(music(), battleTune);
    EXPECT_FALSE(AudioEffectManager::LockGameSound());
}

TEST_F(ExploreRolls, DiceAreBoughtAndStakedAtEachMultiplier) {
    StartOnSmallBoard();
    Table().dicePrice = 10;
    GameState().dataSave.saveGameBase.score = 25;
    Reopen();
    Tap("#roll");
    EXPECT_FALSE(CanTap("#buttonBuyDice"));
    // 25 essence at 10 a die buys two, so the third tap must not raise the amount. The purchase
    // leaves 25 - 20 = 5.
    for (int i = 0; i < 3; ++i) Tap("#more");
    EXPECT_TRUE(Sees("兑换数量:2个"));
    Tap("#buttonBuyDice");
    EXPECT_EQ(ExploreSave().games, 2);
    EXPECT_EQ(GameState().score(), 5);
    Tap("#close");

    // The last 1 shows that the multiplier starts over after 2000.
    for (const int multiplier : {1, 10, 50, 500, 2000, 1}) {
        EXPECT_EQ(TextOf("textDouble"), "X" + std::to_string(multiplier));
        // One die short of the stake: the roll opens the exchange panel, which is closed again,
        // and no die is spent. The die added below makes the stake exact, so the real roll ends at
        // 0.
        Reopen([&](SaveGameExplore& save) { save.games = multiplier - 1; });
        Tap("#roll");
        Tap("#close");
        ++ExploreSave().games;
        // Has to be asked before the roll, which uses up this number. The ship starts on "0", so
        // the key of the square it reaches equals the pips.
        const int pips = NextDie();
        Tap("#roll");
        WaitForRest();
        EXPECT_EQ(ExploreSave().games, 0);
        EXPECT_EQ(ExploreSave().key_block, std::to_string(pips));
        Tap("#roll.multiplier");
    }
    // 1 + 10 + 50 + 500 + 2000 + 1 = 2562: the dice staked are counted, not the rolls, and the
    // refused rolls add nothing.
    EXPECT_EQ(GameState().saveAchievement().countDicesExplore, 2562);
}

TEST_F(ExploreRolls, TheVideoBonusIsLimitedEachDay) {
    EditTables([](ConfigDescription& tables) {
        ConfigGameExploreConfig& table = tables.gameExplore.GameExploreConfig;
        // One video a day, which pays 3 golden dice and 5 rolls at double income; the text "X2(5)"
        // below shows the last two figures.
        table.LookADDays = 1;
        table.DiceFreesAdds = 3;
        table.countADDouble = 5;
        table.valueADDouble = 2;
    });
    StartGame();
    OpenBoard();
    Tap("#golden");
    EXPECT_TRUE(SawToast("金骰子不足1个"));
    Tap("#buttonAD");
    WaitFor("广告收益X2(5)");
    EXPECT_EQ(ExploreSave().diceAD, 3);
    EXPECT_FALSE(Sees("广告:"));

    // A minute later the video still counts as watched; a minute past midnight the count is back
    // at 0.
    for (const auto& [time, isNewDay] :
         {std::pair{"2026-03-20T12:01:00", false}, {"2026-03-21T00:01:00", true}}) {
        RestartAt(time);
        MainCanvasControl::Instance()->OpenGame(MainCanvasControl::kExplore);
        Wait(0.1);
        EXPECT_EQ(ExploreSave().lookADs, isNewDay ? 0 : 1);
    }
}

TEST_F(ExploreRolls, AutomaticRollsStakeByTheSquareTheyStartFrom) {
    // What the automatic roll must do when it starts from a square with this kind and icon. A
    // blank square stakes the chosen 10, the arrow spends the golden die instead, and a dice prize
    // raises the stake to 2000, or to the 7 dice that are left.
    const struct {
        emExplorePrize kind;
        emExplorePrizeIcon icon;
        bool isCrazy;
        std::int64_t diceHeld, diceLeft, multiplier, goldenLeft;
    } cases[] = {
        {{}, {}, false, 100, 90, 10, 1},
        {{}, emExplorePrizeIcon::EP_LeftArrow, false, 100, 100, 10, 0},
        {emExplorePrize::EP_Score_Dice, {}, false, 20000, 18000, 2000, 1},
        {emExplorePrize::EP_Score_Dice, {}, false, 7, 0, 7, 1},
        {emExplorePrize::EP_Score_Dice, {}, true, 10000, 0, 7000, 1},
    };
    StartOnSmallBoard();
    Reopen();
    EXPECT_FALSE(CanTap("自动骰子"));
    GameState().bonus.gBufferSpeedPlayer = 1;
    Tap("#roll.multiplier");
    Tap("自动骰子");
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The first roll may end on any of these six squares, so they are all made alike.
        for (int i = 1; i < 7; ++i) Square(i) = {std::to_string(i), each.kind, each.icon};
        Board()->choices->IsOperationCrazyDice = each.isCrazy;
        Reopen([&](SaveGameExplore& save) {
            // The 10 extra dice pay for the first roll, made by hand at X10, so that diceHeld are
            // left when the automatic one begins.
            save.games = each.diceHeld + 10;
            save.diceAD = 1;
        });
        Tap("#roll");
        WaitForRest();
        // Returns once the automatic roll has started. The dice are paid by then, and a third roll
        // has not yet changed the figures.
        WaitUntil([&] { return !Board()->CanDice(); }, 1.1);
        EXPECT_EQ(ExploreSave().games, each.diceLeft);
        EXPECT_EQ(ExploreSave().diceAD, each.goldenLeft);
        EXPECT_EQ(Board()->gameSimgameExploreDouble, each.multiplier);
    }
}

TEST_F(ExploreRolls, AutomaticRollingStopsOnATapWithTheBuffAndWithTheDice) {
    StartOnSmallBoard();
    GameState().bonus.gBufferSpeedPlayer = 1;
    Reopen([](SaveGameExplore& save) { save.games = 4; });
    Tap("自动骰子");
    Tap("#roll");
    Tap("停止自动骰子");
    WaitForRest();
    Wait(0.5);
    Tap("开始自动骰子");
    WaitForRest();
    // Of the 4 dice, one went for the roll by hand and one for the roll after the restart of the
    // automatic mode.
    EXPECT_EQ(ExploreSave().games, 2) << "the old countdown must not pay for another roll";
    EXPECT_TRUE(Sees("停止自动骰子"));

    GameState().bonus.gBufferSpeedPlayer = 0;
    // Long enough for a countdown to run out; without the buff it must not roll.
    Wait(3);
    EXPECT_EQ(ExploreSave().games, 2);

    GameState().bonus.gBufferSpeedPlayer = 1;
    // The last die goes on this roll. The automatic one then finds none, opens the exchange panel
    // and switches itself off.
    Reopen([](SaveGameExplore& save) { save.games = 1; });
    Tap("#roll");
    WaitFor("兑换数量");
    EXPECT_TRUE(Sees("开始自动骰子"));
}

}  // namespace
}  // namespace myriad
