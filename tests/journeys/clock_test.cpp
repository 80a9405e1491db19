#include <atomic>

#include "foundation/time/ntp_packet.h"
#include "journeys/journey.h"
#include "standins/loopback_time_server.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

constexpr std::string_view kOfflineBox = "是否看广告收取更多收益";
constexpr std::string_view kSignInWaits = "(网络异常)";
constexpr std::string_view kOfferFor59Ticks = "金币35.40万\n科技点:29";

/// A game that asks a time server of the test's own, which the test silences and sets. Away for 3590 s
/// is 59 offline ticks of a minute, 30 s more would make 60; the best sign-in streak of 3 pays money X4.
class Clock : public Journey {
protected:
    static constexpr std::int64_t kServerStart = 1'774'008'000'000;  // 2026-03-20, in milliseconds
    static constexpr double kAway = 3590;
    static constexpr int kPaidFor59Ticks = 59 * 60 * 100 / 4 * 4;

    Clock() {
        options.app.fixedTime.reset();
        options.app.settings.time_servers = {{server.Address()}};
    }

    void SetUp() override {
        EditTables([](ConfigDescription& tables) {
            tables.homeConfig.configGame = {.moneyOffline = 4, .moneyOfflineTimeMax = 7200};
        });
        EditSave([](DataSave& save) {
            save.time = ServerTime(0).AddSeconds(-kAway).ToTicks();
            save.saveGameBase.secondsMoney = 100;
            save.saveGameBase.secondsEvolution = 5;
            save.saveGameBase.signMax = 3;
        });
    }

    static DateTime ServerTime(double secondsOn) {
        return DateTime::FromUnixMilliseconds(kServerStart).AddSeconds(secondsOn);
    }
    /// From now on the server answers with the time that far into the run.
    void ServerSays(double secondsOn) {
        serverMilliseconds = kServerStart + static_cast<std::int64_t>(secondsOn * 1000);
        server.StaySilent(false);
    }
    void PauseAndResume() {
        Game().Pause();
        Game().Resume();
        Wait(2.0 / Driver::kFramesPerSecond);
    }
    bool SignInWaitsForTheClock() {
        Tap("#open.sign");
        const bool waits = Sees(kSignInWaits);
        Tap("#close");
        return waits;
    }
    BigInteger Paid() { return Save().saveAchievement.moneyTotalForOffline; }

    std::atomic<std::int64_t> serverMilliseconds = kServerStart;
    LoopbackTimeServer server{[this](std::string_view) { return NtpAnswer(serverMilliseconds); }};
};

TEST_F(Clock, ALateAnswerBringsTheTimedFeaturesAndSettlesTheAbsenceOnce) {
    server.StaySilent(true);
    Start();
    EXPECT_TRUE(SawToast("暂未获取网络时间，离线收益稍后发放"));
    EXPECT_TRUE(SignInWaitsForTheClock());

    ServerSays(31);
    Wait(29);
    EXPECT_FALSE(Sees(kOfflineBox)) << "the next query waits for 30 seconds of play";
    Wait(1.5);
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "what was played is no absence";
    Tap("基础收益");
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
    EXPECT_FALSE(SignInWaitsForTheClock());

    // A failed answer and a good one later settle nothing more.
    server.StaySilent(true);
    Wait(30);
    PauseAndResume();
    ServerSays(3600);
    Wait(30);
    PauseAndResume();
    EXPECT_FALSE(Sees(kOfflineBox));
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
    EXPECT_NEAR(TicksToSeconds(Save().time - ServerTime(3600).ToTicks()), 0, 0.1)
        << "the later answer counts";
}

// The late offer comes minutes into a run; a player who quits before answering it gets the basic award.
TEST_F(Clock, AnOfferLeftOpenAtQuitIsPaidAsItsBasicAnswer) {
    server.StaySilent(true);
    Start();
    ServerSays(31);
    Wait(30.5);
    ASSERT_TRUE(Sees(kOfferFor59Ticks));
    RestartAt(ServerTime(40).ToString().replace(10, 1, "T"));
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
}

TEST_F(Clock, AFailedAnswerLeavesARunningClockRunning) {
    Start();
    Tap("基础收益");
    server.StaySilent(true);
    Wait(30);
    PauseAndResume();
    Tap("#open.menu");
    EXPECT_TRUE(Sees("时间:" + ServerTime(30).ToString())) << "it counts on from the last good answer";
    Tap("#close");
    EXPECT_FALSE(SignInWaitsForTheClock());
}

TEST_F(Clock, AResumeAsksAtOnceWhileNoTimeIsKnown) {
    server.StaySilent(true);
    Start();
    ServerSays(1);
    PauseAndResume();
    EXPECT_TRUE(Sees(kOfferFor59Ticks));
}

TEST_F(Clock, APlayedRunWithoutAClockIsNoAbsence) {
    options.app.fixedTime = DateTime::MinValue();
    Start();
    Wait(60);
    RestartAt(ServerTime(60).ToString().replace(10, 1, "T"));
    EXPECT_TRUE(Sees(kOfferFor59Ticks));
}

// A first answer from a server years behind must not rewind the stamp: the next true answer would pay the
// longest absence for a few minutes away.
TEST_F(Clock, AnAnswerFromThePastNeverMovesTheStampBack) {
    ServerSays(-3 * 365 * 86400.0);
    Start();
    EXPECT_FALSE(Sees(kOfflineBox)) << "an absence that ends before it began is none";
    Wait(60);
    EXPECT_EQ(Paid(), 0);
    RestartAt(ServerTime(60).ToString().replace(10, 1, "T"));
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "only the time away is paid";
}

}  // namespace
}  // namespace myriad
