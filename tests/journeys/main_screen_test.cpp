/*
 * Plays the main screen as a player would and checks what is shown, paid and saved. A test first
 * registers changes to the tables, the save or the options, then starts the game, taps controls by
 * name or caption and lets game time run. RestartAt begins a second launch at a given clock time,
 * which shows what was kept. The fixture sets the daily video limits low, so that one to three
 * videos use them up. Expected amounts in the tests below follow from those small numbers.
 */
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "engine/core/time.h"
#include "engine/gfx/screen.h"
#include "foundation/text/format.h"
#include "journeys/journey.h"
#include "platform/audio/silent_audio_device.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/home/layer_home.h"
#include "ui/widgets/perfab_runner.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has to outlast the video, since tests check its reward straight after this wait.
constexpr double kVideoSeconds = 5.2;

class MainScreen : public Journey {
protected:
    // Runs before the body of each test, so a test can still override a value, as the speed button
    // test does with homeADCount. The score board pays 5 for the free turn; its videos pay 10 and
    // then 4 more each time, up to 15. The money board has one free turn and one video.
    void SetUp() override {
        EditTables([](ConfigDescription& tables) {
            ConfigAD& videos = tables.homeConfig.configAD;
            videos.homeADCount = 1;
            ConfigSignBoard& board = videos.configSignBoard;
            board.freeCountMoney = board.freeCountScore = board.adCountMoney = 1;
            board.adCountScore = 3;
            board.valueScoreFree = 5;
            board.valueScoreAD = 10;
            board.valueScoreADAdd = 4;
            board.valueScoreADMax = 15;
        });
    }

    // The board that holds the button must be open already. WatchVideoOn adds the opening and the
    // closing around this.
    void WatchVideo(std::string_view button) {
        Tap(button);
        Wait(kVideoSeconds);
    }
    /// Opens a board, watches its video and closes it.
    void WatchVideoOn(std::string_view board, std::string_view button = "#buttonAD") {
        Tap(board);
        WatchVideo(button);
        Tap("#close");
    }
    // Reads the store again instead of the state in memory, so it shows what the next launch would
    // load.
    DataSave SaveOnDisk() { return GameState().store.Load().tree; }
    // The cast is unchecked and holds only while journeys run on the silent audio device.
    SilentAudioDevice& Speakers() { return *static_cast<SilentAudioDevice*>(AudioDevice::Instance()); }
    // Collects each PerfabRunner in the scene, so a count is a count of coins only while nothing
    // else on screen uses that widget.
    std::vector<PerfabRunner*> Coins() {
        return Game().GetApp().GetEngine().scenes.Root().FindAll<PerfabRunner>();
    }
    std::size_t FlyingCoins() { return Coins().size(); }
    // Needs an open map, as homeMap is read without a check.
    static std::size_t Shots() { return HomeLand::Instance()->homeMap->projectiles.mapBullet.size(); }
};

TEST_F(MainScreen, ANewPlayerEarnsALevelAndKeepsIt) {
    Start();
    EXPECT_EQ(Save().userid.size(), 32u);
    Tap("#roleCard");
    EXPECT_FALSE(CanTap("#buttonRemoveRole"));
    // The upgrade cannot be paid at the start, so the test plays on until the button comes alive.
    WaitUntil([this] { return static_cast<bool>(CanTap("#textRoleInfoUpgrade[0]")); });
    // Read before the tap, while the role still stands at the level being paid for.
    const BigInteger price = GameState().Captain()->PowerPrice();
    Tap("#textRoleInfoUpgrade[0]");
    EXPECT_EQ(Save().saveAchievement.moneyTotalUsed, price);

    // A new launch must still know the level: the row reads lv1 from the loaded save.
    RestartAt("2026-03-20T12:00:50");
    EXPECT_TRUE(Sees("攻击(lv1)"));
}

// With the step set to ten, the first tap goes from 0 to 10. The second would reach 20 but stops
// at the table's maximum of 14, after which the price gives way to the "highest level" text.
TEST_F(MainScreen, AStepOfTenStopsAtTheHighestLevel) {
    EditTables([](ConfigDescription& tables) { tables.homeConfig.configRoleData.power_level_max = 14; });
    EditSave([](DataSave& save) { save.saveGameBase.money = 1'000'000'000; });
    Start();
    Tap("#roleCard");
    Tap("#step");
    // Taken before the upgrade, so that the level is shown to raise the energy itself and not just
    // the number.
    const BigInteger life = GameState().Captain()->energy;
    Tap("#textRoleInfoUpgrade[1]");
    EXPECT_EQ(GameState().Captain()->EnergyLevel(), 10);
    EXPECT_GT(GameState().Captain()->energy, life);
    Tap("#textRoleInfoUpgrade[1]");
    EXPECT_EQ(GameState().Captain()->EnergyLevel(), 14);
    EXPECT_EQ(TextOf("textRoleInfoPrice[1]"), "最高等级");
    EXPECT_FALSE(CanTap("#textRoleInfoUpgrade[1]"));
}

TEST_F(MainScreen, ADismissedRoleLeavesTheTeamAndTheFight) {
    EditSave([](DataSave& save) {
        save.saveGameRole.listRoleBase = {std::make_shared<SaveRoleBase>(SaveRoleBase{.kind = 1}),
                                          std::make_shared<SaveRoleBase>(SaveRoleBase{.kind = 2})};
    });
    Start();
    // Both roles must have their figure on the map first. Otherwise the later check that the
    // dismissed role has none would pass without a dismissal.
    WaitUntil([] {
        return std::ranges::all_of(GameState().listRoleData,
                                   [](auto& role) { return role->perfabHomeRole != nullptr; });
    });
    Tap("#roleCard");
    // Kept so that the role can still be examined once the team list has dropped it.
    const RoleDataPtr role = MainCanvasControl::Instance()->layerHome->roleDataSelect;
    Tap("#buttonRemoveRole");
    // Cancelling must leave both roles; only the second round, which confirms, removes one.
    Tap("取消");
    EXPECT_EQ(GameState().listRoleData.size(), 2u);
    Tap("#buttonRemoveRole");
    Tap("确定");
    EXPECT_THAT(GameState().listRoleData, ElementsAre(testing::Ne(role)));
    EXPECT_FALSE(role->perfabHomeRole);
    EXPECT_TRUE(Sees("队员数量1/"));
}

TEST_F(MainScreen, TheTopSpeedLastsAsLongAsTheVideosBuff) {
    // Each buff now lasts 100 seconds, which is 1:40. A few of them are gone when the board has
    // closed, so the remaining time is matched by "01:3" and leaves the last digit open.
    EditTables([](ConfigDescription& tables) {
        for (ConfigBufferItem& buff : tables.homeConfig.configBuffer.trees) buff.code = 100;
    });
    options.app.settings.video.rewards_twice = true;
    Start();
    // Without the buff the button knows only speeds 1 and 2, so two taps come back to 1. With the
    // buff the same two taps go from 1 to 3.
    Tap("#speed");
    Tap("#speed");
    EXPECT_EQ(Time::Scale(), 1);

    WatchVideoOn("#open.ad");
    EXPECT_EQ(Save().saveAchievement.countADHome, 1) << "the repeat reward is over the day's limit";
    EXPECT_TRUE(Sees("01:3"));
    Tap("#speed");
    Tap("#speed");
    EXPECT_EQ(Time::Scale(), 3);

    // The buff ends at a clock time, so it runs on across the restart. At 12:00:50 it is still
    // active; after 60 more seconds it is over and the speed drops to 2, the highest without it.
    RestartAt("2026-03-20T12:00:50");
    Wait(0.1);
    EXPECT_EQ(Time::Scale(), 3);
    Wait(60);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_FALSE(CanTap("#buff"));
}

TEST_F(MainScreen, TheSpeedButtonReadsTheSpeedThatRuns) {
    EditTables([](ConfigDescription& tables) {
        // This test watches two videos on one day, which the fixture's limit of one would refuse.
        tables.homeConfig.configAD.homeADCount = 3;
        for (ConfigBufferItem& buff : tables.homeConfig.configBuffer.trees) buff.code = 20;
    });
    Start();
    // Compares the running speed and the caption together, as the two could drift apart when a
    // buff begins or ends.
    const auto reads = [this](int speed) {
        EXPECT_EQ(Time::Scale(), speed);
        EXPECT_EQ(TextOf("speed"), Format("X{0}", speed));
    };
    WatchVideoOn("#open.ad");
    Tap("#speed");
    Tap("#speed");
    reads(3);

    // The choice outlasts the buff, and runs again when the buff comes back.
    Wait(25);
    // The chosen 3 stays stored but cannot run without the buff, so both show 2. The buff's return
    // brings back 3 without a tap.
    reads(2);
    WatchVideoOn("#open.ad");
    reads(3);

    // Without the buff the button steps from what it reads.
    Wait(25);
    // The button reads 2 here although 3 is stored. The step starts from the 2 and wraps to 1.
    Tap("#speed");
    reads(1);
    Tap("#speed");
    reads(2);
    Tap("#speed");
    reads(1);
}

TEST_F(MainScreen, SigningInCountsOnceADayAndAMissedDayRestartsTheStreak) {
    options.app.settings.video.rewards_twice = true;
    EditTables([](ConfigDescription& tables) { tables.homeConfig.configGame.moneyOfflineTime = 1'000'000; });
    Start();
    // The first number is the current streak and the second the longest. A missed day sets the
    // first back to 1 and leaves the second at 2.
    const auto streak = [this] { return std::pair(Save().saveGameBase.sign, Save().saveGameBase.signMax); };
    WatchVideoOn("#open.sign");
    EXPECT_THAT(streak(), testing::Pair(1, 1));
    Tap("#open.sign");
    EXPECT_FALSE(CanTap("#buttonAD"));

    // One minute past midnight is enough: the calendar date counts, not a span of 24 hours.
    RestartAt("2026-03-21T00:01:00");
    WatchVideoOn("#open.sign");
    EXPECT_THAT(streak(), testing::Pair(2, 2));

    // The 22nd is skipped, so the board announces the break before the video is watched.
    RestartAt("2026-03-23T00:01:00");
    Tap("#open.sign");
    EXPECT_TRUE(Sees("(中断)"));
    WatchVideo("#buttonAD");
    EXPECT_THAT(streak(), testing::Pair(1, 2));
}

TEST_F(MainScreen, SubsidiesRunOutAndComeBackAtMidnight) {
    // Forty seconds before midnight leaves time for the free turn and three videos of 5.2 seconds
    // each, 15.6 in all, on the first day.
    options.app.fixedTime = DateTime::Parse("2026-03-20T23:59:20");
    Start();
    Tap("#open.essence");
    Tap("#btnSignBoardFree");
    for (int video = 0; video < 3; ++video) WatchVideo("#btnSignBoardAD");
    // The videos pay 10, then 10 + 4 = 14, then 18 cut to the maximum of 15. A superset is asked
    // for because other toasts may appear meanwhile.
    EXPECT_THAT(TakeToasts(), testing::IsSupersetOf({"每日补贴5", "每日补贴10", "每日补贴14", "每日补贴15"}));
    EXPECT_TRUE(Sees("今日领取完成"));
    EXPECT_FALSE(CanTap("#btnSignBoardAD"));

    // The wait runs through midnight. The free turn is open again, the second day is counted and
    // the day's video count is back to 0.
    WaitFor("免费领取0/1");
    EXPECT_EQ(Save().saveAchievement.timeGameDays, 2);
    EXPECT_EQ(Save().saveAchievement.countADOneDay, 0);
}

TEST_F(MainScreen, ARepeatRewardCannotPassTheMoneyBoardsLimit) {
    options.app.settings.video.rewards_twice = true;
    Start();
    Tap("#open.money");
    Tap("#btnSignBoardMoneyFree");
    WatchVideo("#btnSignBoardMoneyAD");
    // One free turn and one video make 2. A repeated reward that was counted would make 3.
    EXPECT_EQ(Save().saveSignBoard.lookCountMoney, 2);
}

TEST_F(MainScreen, WithoutAClockTimedThingsRestButTheGameSaves) {
    // The minimum time stands for a clock that could not be fetched. Things bound to a date must
    // refuse, while play time still counts.
    options.app.fixedTime = DateTime::MinValue();
    EditSave([](DataSave& save) { save.saveGameBase.signMax = 3; });
    Start();
    EXPECT_FALSE(SawToast("暂未获取网络时间，离线收益稍后发放")) << "a new game has been away from nothing";
    Tap("#open.sign");
    EXPECT_TRUE(Sees("(网络异常)"));
    EXPECT_FALSE(CanTap("#buttonAD"));
    Tap("#close");
    WatchVideoOn("#open.ad");
    EXPECT_TRUE(SawToast("时间错误，请稍后再试!!"));
    EXPECT_EQ(Save().saveAchievement.countADHome, 0) << "no video was spent";
    EXPECT_EQ(Save().saveAchievement.countADOneDay, 0);
    EXPECT_THAT(Save().saveBuffers.listBuffs, IsEmpty());
    Tap("#open.menu");
    EXPECT_FALSE(Sees("时间:"));

    // No quit happens here, so the time on disk comes from a save made during play. It may lag by
    // up to two seconds.
    Wait(61);
    EXPECT_GE(SaveOnDisk().saveAchievement.TotalGameTime, 59);
    EXPECT_EQ(Save().saveAchievement.timeGameDays, 0);
    // No time stamp is stored without a clock, so a later launch has no false moment to reckon an
    // absence from.
    EXPECT_EQ(Save().time, 0);
}

TEST_F(MainScreen, QuittingSavesWhatWasPlayedAfterAPause) {
    // The second round starts from the save of the first and quits while still paused, so saving
    // on quit must not depend on a resume.
    for (const bool resumes : {true, false}) {
        Start();
        Game().Pause();
        if (resumes) Game().Resume();
        Wait(2);
        // Read right before quitting; the stored value has to equal it, not just come near.
        const double played = Save().saveAchievement.TotalGameTime;
        Game().Quit();
        EXPECT_DOUBLE_EQ(SaveOnDisk().saveAchievement.TotalGameTime, played);
    }
}

TEST_F(MainScreen, SwitchesWorkAtOnceAndAreRemembered) {
    EditSave([](DataSave& save) { save.saveGameBase.money = 6'540'000; });
    Start();
    Tap("#open.menu");
    // The zodiac sign and solar term belong to 20 March, the day on which the journey runs.
    EXPECT_TRUE(Sees("[双鱼座](春分)"));
    for (const char* name : {"#buttonSound", "#buttonBGM", "#buttonFE"}) Tap(name);
    // The counter picks up the new number format when the next frame is drawn.
    Game().Frame();
    EXPECT_EQ(TextOf("textMoney"), "6.54E6");

    RestartAt("2026-03-20T12:00:10");
    // Five seconds of play give effects and music a chance to sound, so that silence proves the
    // switches were loaded.
    Wait(5);
    EXPECT_THAT(Speakers().TakeEffects(), IsEmpty());
    EXPECT_THAT(Speakers().AudibleMusic(), IsEmpty());
    Tap("#open.menu");
    // Turning the music back on must leave the sound effects off, as the two switches are
    // separate.
    Tap("#buttonBGM");
    EXPECT_THAT(Speakers().AudibleMusic(), testing::Not(IsEmpty()));
    EXPECT_FALSE(Save().saveSetting.openSound);
}

TEST_F(MainScreen, TheMoneyCounterBurstsIntoCoinsWithoutFiringTheShip) {
    Start();
    Wait(2);
    const Rect counter = std::ranges::find(See().controls, "money", &SeenControl::name)->rect;
    const Rect screen = Screen::Instance()->Area();
    const BigInteger money = GameState().money();
    // The very middle of the counter, where coins that went straight home would hardly be seen, and a corner.
    for (const Vec2 finger : {counter.Centre(), counter.Min() + Vec2{4, 4}}) {
        SCOPED_TRACE(testing::Message() << "a tap at " << finger.x << ", " << finger.y);
        Game().Tap(finger);
        EXPECT_EQ(Shots(), 0u);
        int frames = 0, burstFrames = 0;
        // Stops when the last coin is gone or after 0.8 seconds. A coin that never lands thus
        // fails the check below and does not hang the test.
        for (; frames < 0.8 * Driver::kFramesPerSecond && FlyingCoins() > 0; ++frames) {
            constexpr float kCoinRadius = 22;
            int clear = 0;  // Coins that cover no part of the counter.
            for (const PerfabRunner* coin : Coins()) {
                const Vec2 at = coin->Owner().WorldPosition();
                EXPECT_TRUE(screen.Contains(at)) << at.x << ", " << at.y;
                // Shrinking by a negative radius widens the counter by 22 on each side. A coin
                // whose centre lies outside that area covers no part of the counter.
                clear += !counter.Shrunk(-kCoinRadius).Contains(at);
            }
            if (clear >= 10) ++burstFrames;
            Game().Frame();
        }
        EXPECT_GE(burstFrames, 0.2 * Driver::kFramesPerSecond)
            << "half the coins are off the counter that long";
        EXPECT_EQ(FlyingCoins(), 0u) << "every coin has reached the counter";
        EXPECT_GE(frames, 0.4 * Driver::kFramesPerSecond) << "the burst lasts about half a second";
    }
    EXPECT_EQ(GameState().money(), money) << "a burst pays nothing";
    // A point away from the counter, which shows that the missing shots above were due to the
    // counter taking the tap.
    Game().Tap(Vec2{360, 600});
    EXPECT_EQ(Shots(), 1u) << "the map still takes its own taps";

    Tap("#open.menu");
    Tap("#buttonEffect");
    Tap("#close");
    Tap("#money");
    Wait(0.1);
    EXPECT_EQ(FlyingCoins(), 0u);
}

TEST_F(MainScreen, OnlyLinksWithAnAddressAreOffered) {
    // Only the account address is set, so the player group and privacy links must not show.
    options.app.settings.account_url = "https://example.org/account";
    Start();
    Tap("#open.menu");
    EXPECT_FALSE(Sees("玩家群"));
    EXPECT_FALSE(Sees("隐私政策"));
    Tap("#textLinks");
    EXPECT_THAT(Game().OpenedUrls(), ElementsAre("https://example.org/account"));
}

TEST_F(MainScreen, DeletingTheSaveLeavesAFreshOneAndQuits) {
    EditSave([](DataSave& save) { save.saveGameBase.gameWave = 7; });
    Start();
    // Builds up play time, so that the zero read from disk later is a real change.
    Wait(5);
    Tap("#open.menu");
    Tap("#open.statistics");
    Tap("删除存档");
    Tap("确定");
    EXPECT_TRUE(Game().HasQuit());
    // Quitting normally saves the game. Here that must not write the deleted progress back over
    // the fresh save.
    const DataSave fresh = SaveOnDisk();
    EXPECT_EQ(fresh.saveGameBase.gameWave, 0);
    EXPECT_EQ(fresh.saveAchievement.TotalGameTime, 0);
}

TEST_F(MainScreen, TheStatisticsNameTheBestLevelAsTheMapDoes) {
    // Levels are stored from 0 and shown from 1, so a stored 41 reads as 42 on the map and in the
    // statistics.
    EditSave([](DataSave& save) { save.saveGameBase.gameWave = save.saveAchievement.mapLevelMaxA = 41; });
    Start();
    WaitFor("第 42-");
    Tap("#open.menu");
    Tap("#open.statistics");
    EXPECT_TRUE(Sees("历史最高关卡:42"));
}

TEST_F(MainScreen, AutomaticEvolutionTakesOnlyALevelWithinItsRange) {
    Start();
    EXPECT_FALSE(CanTap("#toggleAutoFly"));
    Wait(0.1);
    // Grants the range directly; the frame after it lets the screen show the toggle, which could
    // not be tapped before.
    GameState().bonus.nEvolutionFlyAuto = 50;
    Game().Frame();
    Tap("#toggleAutoFly");
    Tap("#inputField");
    Game().Type("0");
    EXPECT_FALSE(CanTap("#buttonOK"));
    // Home moves the caret to the front, Delete removes the character after it, and the typed 2
    // goes in there. The second Delete leaves 20, the first entry that the OK button accepts.
    Input::Instance()->Push({InputEvent::Kind::kHome});
    Input::Instance()->Push({InputEvent::Kind::kDelete});
    Game().Type("2");
    EXPECT_FALSE(CanTap("#buttonOK"));
    Input::Instance()->Push({InputEvent::Kind::kDelete});
    Game().Frame();
    Tap("#buttonOK");
    // Stored from 0 like the levels, so 20 becomes 19. A stored 0 means the function is off.
    EXPECT_EQ(Save().saveAutoFly.autoFly, 19);
    EXPECT_TRUE(Sees("自动跃迁\n20关"));
    Tap("#toggleAutoFly");
    EXPECT_EQ(Save().saveAutoFly.autoFly, 0);
}

TEST_F(MainScreen, ToastsTakeTurns) {
    Start();
    for (const char* text : {"一", "二", "三"}) MainCanvasControl::IPopText(text);
    Wait(0.3);
    // Reading the toasts also empties the list, so the second read holds only the one that had to
    // wait its turn.
    EXPECT_THAT(TakeToasts(), ElementsAre("一", "二"));
    Wait(0.2);
    EXPECT_THAT(TakeToasts(), ElementsAre("三"));
}

}  // namespace
}  // namespace myriad
