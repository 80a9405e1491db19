/*
 * Checks what the game pays for time spent away and the levels it replays for that time. A test
 * writes an old time stamp into the save and starts the game, which offers the pay in a box with a
 * plain answer and a video answer. Counters in the save are then compared with sums worked out
 * from the rates in the fixture. Several tests start more than once on the same save, so earlier
 * payments carry over unless they are reset or subtracted.
 */
#include <optional>
#include <regex>

#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "foundation/numbers/big_integer_extends.h"
#include "journeys/journey.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

/// An hour away is 60 ticks, worth 100 x 3600 / 4 money, 7 x 60 / 10 essence and 5 x 60 / 10 points.
class Offline : public Journey {
protected:
    static constexpr int kMoneyAnHour = 90'000;
    // Two to the power of 62 still fits 64 bits, but a few times that does not.
    static constexpr std::int64_t kHugeRate = std::int64_t{1} << 62;

    void SetUp() override {
        EditTables([](ConfigDescription& tables) {
            // Replaces the whole struct, so fields not named take their defaults. The limit of
            // 7200 seconds allows 120 ticks.
            tables.homeConfig.configGame = {.moneyOffline = 4, .moneyOfflineTimeMax = 7200};
        });
    }

    // Puts the stamp the given seconds before the fixed time; a negative value puts it in the
    // future. The optional edit comes after the standard rates and may override them.
    void ComeBackAfter(double seconds, std::function<void(DataSave&)> edit = {}) {
        EditSave([this, seconds](DataSave& save) {
            save.time = options.app.fixedTime->AddSeconds(-seconds).ToTicks();
            save.saveGameBase.secondsMoney = 100;
            save.saveGameBase.secondsScore = 7;
            save.saveGameBase.secondsEvolution = 5;
        });
        if (edit) EditSave(std::move(edit));
        Start();
    }
    static void MakeInvincible(DataSave& save) {
        save.saveGameRole.listRoleBase = {
            std::make_shared<SaveRoleBase>(SaveRoleBase{.power_level = 5000, .energy_level = 5000})};
    }
    BigInteger Paid() { return Save().saveAchievement.moneyTotalForOffline; }
};

TEST_F(Offline, ThePlainAnswerPaysWholeTicksAndSurvivesAKill) {
    // 3659 seconds are 60 whole ticks and 59 seconds over, so the pay equals that of exactly one
    // hour.
    ComeBackAfter(3659);
    EXPECT_TRUE(Sees("金币9.00万\n科技点:30"));
    Tap("基础收益");
    EXPECT_EQ(Save().saveAchievement.TotalEquips, 60);
    // The amount is not fixed. The bounds are 2 and 9 fragments for each of the 60 ticks.
    EXPECT_THAT(GameState().PetChip(), testing::AllOf(testing::Ge(120), testing::Le(540)));
    Wait(2);
    EXPECT_TRUE(SawToast("离线精华收益+42"));
    EXPECT_TRUE(SawToast("累计获得60件装备"));

    // A start without quitting first stands for a killed game. The payment must already be on disk
    // and the offer must not return.
    Start();
    EXPECT_FALSE(Sees("离线收益"));
    EXPECT_EQ(Paid(), kMoneyAnHour);
    EXPECT_EQ(Save().saveGameBase.evolutionOffline, 30);
}

// What the box and the toasts say is what the counters gain, with the money buff and the sign-in bonus.
TEST_F(Offline, TheFiguresShownAreThoseAddedWhileRewardsAreMultiplied) {
    struct Case {
        int buff;  ///< Strength of the money buff; 0 for none.
        int signMax;
        // Bonuses add up and do not multiply: 1 + buff + signMax. The last case gives 1 + 2 + 1 =
        // 4, where multiplying would give 6.
        int factor;  ///< Of the money.
    };
    // Captured by reference and read by the table edit at each start, so a new value takes effect
    // in the next round.
    int strength = 0;
    EditTables([&strength](ConfigDescription& tables) {
        for (ConfigBufferItem& row : tables.homeConfig.configBuffer.trees) {
            if (row.kind == emBuffKind::BF_MoneyX) row.value_int = strength;
        }
    });
    for (const auto [buff, signMax, factor] : {Case{1, 0, 2}, {0, 2, 3}, {2, 1, 4}}) {
        strength = buff;
        ComeBackAfter(7200, [&](DataSave& save) {
            save.saveGameBase.signMax = signMax;
            // The save carries on from the previous round, so its buff has to go first.
            save.saveBuffers.listBuffs.clear();
            const Ticks end = options.app.fixedTime->AddSeconds(3600).ToTicks();
            if (buff > 0) save.saveBuffers.NewItemBuffer({"财源滚滚", end});
        });
        // Two hours pay 180000. With the factor 4 that makes 720000.
        const BigInteger due = BigInteger(2 * kMoneyAnHour) * factor;
        EXPECT_TRUE(Sees("金币" + BigIntegerExtends::BToS(due))) << buff << signMax;
        // Earlier rounds have paid into the same counters, so only the difference counts.
        const BigInteger paidBefore = Paid();
        const std::int64_t chipsBefore = GameState().PetChip();
        // Drops the toasts seen so far, so that the search below finds those of this answer.
        TakeToasts();
        Tap("基础收益");
        const BigInteger paid = Paid() - paidBefore;
        const std::int64_t chips = GameState().PetChip() - chipsBefore;
        Wait(2);

        EXPECT_EQ(paid, due);
        EXPECT_TRUE(SawToast("离线收益" + BigIntegerExtends::BToS(paid))) << buff << signMax;
        const std::regex fragments("离线获得(\\d+)个能量碎片");
        // Stays empty when no toast names the fragments, which fails the comparison even if none
        // were gained.
        std::optional<std::int64_t> toldChips;
        for (const std::string& toast : TakeToasts()) {
            std::smatch found;
            if (std::regex_search(toast, found, fragments)) toldChips = std::stoll(found[1]);
        }
        EXPECT_EQ(toldChips, chips) << buff;
    }
}

TEST_F(Offline, TheVideoMultipliesThePayOnceEvenWhenItRewardsTwice) {
    options.app.settings.video.rewards_twice = true;
    ComeBackAfter(3600);
    Wait(0.5);
    Tap("广告翻倍");
    Wait(6);
    // The video triples the money but doubles the points, from 30 to 60, and the equipment, from
    // 60 to 120. A second reward would push the sums higher.
    EXPECT_EQ(Paid(), 3 * kMoneyAnHour);
    EXPECT_EQ(Save().saveGameBase.evolutionOffline, 60);
    EXPECT_GE(Save().saveAchievement.TotalEquips, 120);
}

TEST_F(Offline, AVideoLeftEarlyForfeitsThePay) {
    ComeBackAfter(3600);
    Wait(0.5);
    Tap("广告翻倍");
    Wait(1);
    Tap("#video.leave");
    // Waits longer than the video would have run, so a late reward would show.
    Wait(6);
    EXPECT_EQ(Paid(), 0);
}

// The offer is saved with the stamp that it used up, so that whatever ends the game before the answer, the
// next start offers it again.
TEST_F(Offline, AnOfferLeftOpenComesBackAfterAKill) {
    // Each entry brings the game to a different point with the offer still unanswered: after a
    // minute of play, after a pause, and in the middle of the video.
    const std::function<void()> ends[] = {
        [this] { Wait(61); },
        [this] {
            Game().Pause();
            Game().Resume();
        },
        [this] {
            Tap("广告翻倍");
            Wait(1);
        },
    };
    for (const auto& end : ends) {
        // The rounds share one save, so the counter is set back before each.
        ComeBackAfter(3659, [](DataSave& save) { save.saveAchievement.moneyTotalForOffline = 0; });
        ASSERT_TRUE(Sees("金币9.00万\n科技点:30"));
        end();
        Kill();
        Start();
        EXPECT_TRUE(Sees("金币9.00万\n科技点:30"));
        Tap("基础收益");
        EXPECT_EQ(Paid(), kMoneyAnHour);
        Wait(0.1);
        Start();
        EXPECT_FALSE(Sees("是否看广告")) << "an answered offer is gone";
    }
}

TEST_F(Offline, AVideoThatCannotPlaySaysSoAndLeavesTheOffer) {
    options.app.settings.video.fails_to_play = true;
    ComeBackAfter(3600);
    Wait(0.5);
    // A failure to play differs from leaving early: the offer remains and the plain answer still
    // pays.
    Tap("广告翻倍");
    Wait(0.5);
    EXPECT_TRUE(SawToast("视频播放失败，离线收益仍可领取"));
    Tap("基础收益");
    EXPECT_EQ(Paid(), kMoneyAnHour);
}

TEST_F(Offline, TheBoxStaysWhileNoVideoCanPlay) {
    options.app.settings.video.fails_to_load = true;
    ComeBackAfter(3600);
    // With no video loaded the tap changes nothing, so the box is still there for the next line.
    Tap("广告翻倍");
    Tap("基础收益");
    EXPECT_EQ(Paid(), kMoneyAnHour);
}

TEST_F(Offline, ALongAbsenceIsCappedAndLargeRatesDoNotWrap) {
    // The absence is cut to 7200 seconds, which is 120 ticks and 180000 money. The points are the
    // rate x 120 / 10, twelve times a number near the limit of 64 bits, hence the big integer.
    ComeBackAfter(1e8, [](DataSave& save) { save.saveGameBase.secondsEvolution = kHugeRate; });
    Tap("基础收益");
    EXPECT_EQ(Paid(), 2 * kMoneyAnHour);
    EXPECT_EQ(Save().saveGameBase.evolutionOffline, BigInteger(kHugeRate) * 12);
}

TEST_F(Offline, NothingIsOfferedForLessThanATickOrAClockSetBack) {
    // 59 seconds fall one short of a tick. The negative value puts the stamp an hour ahead of the
    // clock.
    for (const double seconds : {59, -3600}) {
        ComeBackAfter(seconds);
        EXPECT_FALSE(Sees("离线收益")) << seconds;
    }
}

TEST_F(Offline, TheReplayWinsALevelATickAndOpensTheLevelReached) {
    // 600 seconds are ten ticks, so ten levels are won from level 0. The stored level is 10, which
    // the message shows as 11.
    ComeBackAfter(600, MakeInvincible);
    // The map stays closed during the replay and opens about a second after it ends.
    EXPECT_FALSE(HomeLand::Instance()->homeMap);
    WaitFor("离线闯关完成,进入地图11");
    Wait(1.1);
    EXPECT_EQ(GameState().gameWave(), 10);
    EXPECT_TRUE(HomeLand::Instance()->homeMap);
}

TEST_F(Offline, TheReplayEndsAtALossOrWhenStopped) {
    // A new captain cannot win level 900, so the replay ends at once with the level unchanged and
    // the map open.
    ComeBackAfter(3600, [](DataSave& save) { save.saveGameBase.gameWave = 900; });
    EXPECT_TRUE(HomeLand::Instance()->homeMap);
    EXPECT_EQ(GameState().gameWave(), 900);

    EditSave([](DataSave& save) { save.saveGameBase.gameWave = 0; });
    // Two hours would allow 120 wins. Stopping early must keep the few levels won by then.
    ComeBackAfter(7200, MakeInvincible);
    Tap("基础收益");
    Tap("停止闯关");
    Wait(1.2);
    EXPECT_THAT(GameState().gameWave(), testing::AllOf(testing::Gt(0), testing::Lt(10)));
}

}  // namespace
}  // namespace myriad
