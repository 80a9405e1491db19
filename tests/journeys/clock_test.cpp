#include <array>
#include <atomic>
#include <limits>
#include <thread>

#include "foundation/time/build_time.h"
#include "foundation/time/ntp_packet.h"
#include "journeys/journey.h"
#include "standins/loopback_time_server.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr std::string_view kOfflineBox = "是否看广告收取更多收益";
constexpr std::string_view kSignInWaits = "(网络异常)";
constexpr std::string_view kOfferFor59Ticks = "金币35.40万\n科技点:29";

/// One of the game's time servers, which the test sets.
struct TestServer {
    static constexpr std::int64_t kRefuses = std::numeric_limits<std::int64_t>::min();

    std::atomic<std::int64_t> milliseconds = kRefuses;
    std::atomic<int> delayMilliseconds = 0;
    LoopbackTimeServer server{[this](std::string_view request) -> std::optional<std::string> {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds.load()));
        // A datagram that is no answer fails at once, as a server that is down does after its time-out.
        return milliseconds == kRefuses ? "" : NtpAnswer(request, milliseconds);
    }};
};

/// A game that asks three time servers of the test's own, which the test sets. Away for 3590 s is 59 offline
/// ticks of a minute, 30 s more would make 60; the best sign-in streak of 3 pays money X4.
class Clock : public Journey {
protected:
    static constexpr double kAway = 3590;
    static constexpr double kYear = 365 * 86400.0;
    static constexpr int kPaidFor59Ticks = 59 * 60 * 100 / 4 * 4;
    static constexpr int kPaidForTheCap = 120 * 60 * 100 / 4 * 4;

    Clock() {
        options.app.fixedTime.reset();
        options.app.settings.time_servers.emplace();
        for (const TestServer& each : servers)
            options.app.settings.time_servers->push_back(each.server.Address());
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
        ServersSay(0);
    }

    /// Noon of a day a month after the program was made: no server may be earlier than the program.
    static std::int64_t ServerStart() {
        constexpr std::int64_t kDay = 86'400'000;
        return (BuildUnixMilliseconds() / kDay + 30) * kDay + kDay / 2;
    }
    static DateTime ServerTime(double secondsOn) {
        return DateTime::FromUnixMilliseconds(ServerStart()).AddSeconds(secondsOn);
    }
    static std::string ClockText(double secondsOn) {
        return ServerTime(secondsOn).ToString().replace(10, 1, "T");
    }
    /// From now on the first `count` servers answer with the time that far into the run, and the others fail.
    void ServersSay(double secondsOn, std::size_t count = 3) {
        for (std::size_t i = 0; i < servers.size(); ++i) {
            servers[i].milliseconds = i < count ? ServerStart() + static_cast<std::int64_t>(secondsOn * 1000)
                                                : TestServer::kRefuses;
        }
    }
    void ServersFail() { ServersSay(0, std::size_t{0}); }
    /// Only that server: the others go on as they were.
    void OneSays(std::size_t server, double secondsOn) {
        servers[server].milliseconds = ServerStart() + static_cast<std::int64_t>(secondsOn * 1000);
    }
    void PauseAndResume() {
        Game().Pause();
        Game().Resume();
        Wait(2.0 / Driver::kFramesPerSecond);
    }
    /// Quits, which saves, and starts again, asking the servers.
    void Restart() {
        Game().Quit();
        Start();
    }
    bool SignInWaitsForTheClock() {
        Tap("#open.sign");
        const bool waits = Sees(kSignInWaits);
        Tap("#close");
        return waits;
    }
    std::string MenuClock() {
        Tap("#open.menu");
        std::string shown = TextOf("textTime");
        Tap("#close");
        return shown;
    }
    BigInteger Paid() { return Save().saveAchievement.moneyTotalForOffline; }
    std::int64_t LoginDays() { return Save().saveAchievement.timeGameDays; }

    std::array<TestServer, 3> servers;
};

TEST_F(Clock, ALateAnswerBringsTheTimedFeaturesAndSettlesTheAbsenceOnce) {
    ServersFail();
    Start();
    EXPECT_TRUE(SawToast("暂未获取网络时间，离线收益稍后发放"));
    EXPECT_TRUE(SignInWaitsForTheClock());

    ServersSay(31);
    Wait(29);
    EXPECT_FALSE(Sees(kOfflineBox)) << "the next query waits for 30 seconds of play";
    Wait(1.5);
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "what was played is no absence";
    Tap("基础收益");
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
    EXPECT_FALSE(SignInWaitsForTheClock());

    // A failed answer and a good one later settle nothing more.
    ServersFail();
    Wait(30);
    PauseAndResume();
    ServersSay(3600);
    Wait(30);
    PauseAndResume();
    EXPECT_FALSE(Sees(kOfflineBox));
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
    EXPECT_NEAR(TicksToSeconds(Save().time - ServerTime(3600).ToTicks()), 0, 0.1)
        << "the later answer counts";
}

// The late offer comes minutes into a run; a player who quits before answering it gets the basic award.
TEST_F(Clock, AnOfferLeftOpenAtQuitIsPaidAsItsBasicAnswer) {
    ServersFail();
    Start();
    ServersSay(31);
    Wait(30.5);
    ASSERT_TRUE(Sees(kOfferFor59Ticks));
    RestartAt(ClockText(40));
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
}

TEST_F(Clock, AFailedAnswerLeavesARunningClockRunning) {
    Start();
    Tap("基础收益");
    ServersFail();
    Wait(30);
    PauseAndResume();
    Tap("#open.menu");
    EXPECT_TRUE(Sees("时间:" + ServerTime(30).ToString())) << "it counts on from the last good answer";
    Tap("#close");
    EXPECT_FALSE(SignInWaitsForTheClock());
}

TEST_F(Clock, AResumeAsksAtOnceWhileNoTimeIsKnown) {
    ServersFail();
    Start();
    ServersSay(1);
    PauseAndResume();
    EXPECT_TRUE(Sees(kOfferFor59Ticks));
}

TEST_F(Clock, APlayedRunWithoutAClockIsNoAbsence) {
    options.app.fixedTime = DateTime::MinValue();
    Start();
    Wait(60);
    RestartAt(ClockText(60));
    EXPECT_TRUE(Sees(kOfferFor59Ticks));
}

// A first answer from a server years behind must not rewind the stamp: the next true answer would pay the
// longest absence for a few minutes away.
TEST_F(Clock, AnAnswerFromThePastNeverMovesTheStampBack) {
    ServersFail();
    OneSays(0, -3 * kYear);
    Start();
    EXPECT_FALSE(Sees(kOfflineBox)) << "an absence that ends before it began is none";
    Wait(60);
    EXPECT_EQ(Paid(), 0);
    RestartAt(ClockText(60));
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "only the time away is paid";
}

// The fastest server is five years ahead, but the other two agree on the truth.
TEST_F(Clock, ServersThatAgreeOutvoteOneThatAnswersFirst) {
    OneSays(0, 5 * kYear);
    servers[1].delayMilliseconds = servers[2].delayMilliseconds = 100;
    Start();
    EXPECT_TRUE(Sees(kOfferFor59Ticks));
}

TEST_F(Clock, ATimeOlderThanTheProgramIsNoTime) {
    ServersSay(-400 * 86400.0);
    Start();
    EXPECT_TRUE(SawToast("暂未获取网络时间，离线收益稍后发放"));
    EXPECT_TRUE(SignInWaitsForTheClock());
    ServersSay(30.5);
    Wait(30.5);
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "it asks again, and the true answer pays";
}

// Once the run has a clock, a lone server can neither move it nor bring a new day; two that agree can.
TEST_F(Clock, ALoneServerCannotMoveARunningClock) {
    Start();
    Tap("基础收益");
    const std::int64_t days = LoginDays();
    for (const double jump : {86400.0, -86400.0}) {
        ServersFail();
        OneSays(0, jump);
        Wait(30);
        PauseAndResume();
        EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(0).ToString().substr(0, 10))) << jump;
        EXPECT_EQ(LoginDays(), days) << jump;
    }
    OneSays(0, 2 * 86400.0);
    OneSays(1, 2 * 86400.0);
    Wait(30);
    PauseAndResume();
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(2 * 86400.0).ToString().substr(0, 10)));
    EXPECT_EQ(LoginDays(), days + 1);
}

// Steps within a minute each add up to no more than a minute, until servers agree again.
TEST_F(Clock, ALoneServerCannotCreepAhead) {
    Start();
    Tap("基础收益");
    const auto ahead = [] {
        return TicksToSeconds(MainCanvasControl::NowTime() - ServerTime(Time::RealNow()));
    };
    ServersFail();
    for (int query = 1; query <= 4; ++query) {
        OneSays(0, Time::RealNow() + 30 + 50 * query);
        Wait(30);
        PauseAndResume();
        EXPECT_LT(ahead(), GameClock::kMostDrift + 1) << query;
    }
    EXPECT_GT(ahead(), 40) << "the first step was taken";
    ServersSay(Time::RealNow() + 30);
    Wait(30);
    PauseAndResume();
    EXPECT_NEAR(ahead(), 0, 1);
}

// The clock goes on while the machine sleeps, though the battle makes up for none of it.
TEST_F(Clock, TheClockCountsTheTimeTheMachineSlept) {
    Start();
    Tap("基础收益");
    const double battleTime = Time::Now();
    Game().GetApp().Frame(3 * 3600);
    EXPECT_LT(Time::Now() - battleTime, 1);
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(3 * 3600).ToString().substr(0, 13)));
}

// A first answer years behind shows no absence; the true one that two servers bring later in the run pays it.
TEST_F(Clock, AnAbsenceIsPaidByTheTrueAnswerThatComesAfterAWrongOne) {
    ServersFail();
    OneSays(0, -3 * kYear);
    Start();
    EXPECT_FALSE(Sees(kOfflineBox));
    ServersSay(30);
    Wait(30);
    PauseAndResume();
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "the time played is no absence";
    Tap("基础收益");
    EXPECT_EQ(Paid(), kPaidFor59Ticks);
}

// A lone server five years ahead pays one offline cap, and its stamp holds back the first true start's
// earnings. Servers that agree put the stamp right at once; a lone true server takes one start more, since
// the second start that finds the clock behind the stamp counts the time away from where the first one's
// clock stood.
TEST_F(Clock, AStampThatALoneServerSetAheadHeals) {
    for (const bool isTruthAlone : {false, true}) {
        const auto truthSays = [&](double secondsOn) {
            ServersFail();
            isTruthAlone ? OneSays(1, secondsOn) : ServersSay(secondsOn);
        };
        EditSave([](DataSave& save) {
            save.time = ServerTime(0).AddSeconds(-kAway).ToTicks();
            save.timeBehind = 0;
            save.offlineOffer = {};
            save.saveAchievement.moneyTotalForOffline = 0;
        });
        ServersFail();
        OneSays(0, 5 * kYear);
        Start();
        Tap("基础收益");
        EXPECT_EQ(Paid(), kPaidForTheCap);

        truthSays(100);
        Restart();
        EXPECT_FALSE(Sees(kOfflineBox)) << "the first true start cannot tell the stamp from the clock";
        Wait(60);
        truthSays(100 + 60 + kAway);
        Restart();
        EXPECT_TRUE(Sees(kOfferFor59Ticks)) << isTruthAlone;
        Tap("基础收益");
        EXPECT_EQ(Paid(), kPaidForTheCap + kPaidFor59Ticks) << isTruthAlone;
        truthSays(100 + 60 + kAway + kAway);
        Restart();
        EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "and so on; " << isTruthAlone;
        Kill();
    }
}

// The mirror: a lone server a month behind on two starts. It cannot move the stamp back, so the true start
// after it pays what no answer had shown yet, and nothing twice.
TEST_F(Clock, ALoneServerBehindOnTwoStartsMakesNoAbsenceOfItsOwn) {
    constexpr double kMonth = 30 * 86400.0;
    ServersFail();
    OneSays(0, -kMonth);
    Start();
    EXPECT_FALSE(Sees(kOfflineBox));
    Wait(60);
    OneSays(0, -kMonth + 60 + kAway);
    Restart();
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "as that server's clock counts, an hour has passed";
    Tap("基础收益");
    Wait(60);
    ServersSay(60 + kAway + 60 + 600);
    Restart();
    constexpr int kPaidFor69Ticks = 69 * 60 * 100 / 4 * 4;
    Tap("基础收益");
    EXPECT_EQ(Paid(), kPaidFor59Ticks + kPaidFor69Ticks) << "the first hour away and the last ten minutes";
}

// The offer joins the save with the stamp that it uses up, whatever saves first: an autosave on the frame of
// the answer, or the replay of a level that the team loses at once.
TEST_F(Clock, AnOfferIsSavedWithTheStampThatItUsesUp) {
    for (int frame = -3; frame <= 1; ++frame) {
        EditSave([](DataSave& save) {
            save.time = ServerTime(0).AddSeconds(-kAway).ToTicks();
            save.saveAchievement.moneyTotalForOffline = 0;
        });
        ServersFail();
        Start();
        Wait((3600 + frame) / static_cast<double>(Driver::kFramesPerSecond));
        ServersSay(60);
        PauseAndResume();
        ASSERT_TRUE(Sees(kOfferFor59Ticks)) << frame;
        Kill();
        Start();
        Tap("基础收益");
        EXPECT_EQ(Paid(), kPaidFor59Ticks) << frame;
        Kill();
    }
}

// When two servers correct the lone one in the same run, the clock runs behind the stamp from then on, and
// the very next start pays the time away. The team loses its level at once, so the replay saves before the
// box.
TEST_F(Clock, AStampSetAheadHealsAtOnceWhenTheRunIsCorrected) {
    EditSave([](DataSave& save) { save.saveGameBase.gameWave = 900; });
    ServersFail();
    OneSays(0, 5 * kYear);
    Start();
    Tap("基础收益");
    ServersSay(30);
    Wait(30);
    PauseAndResume();
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(30).ToString().substr(0, 13)));
    ServersSay(30 + kAway);
    Restart();
    ASSERT_TRUE(Sees(kOfferFor59Ticks));
    Kill();
    Start();
    EXPECT_TRUE(Sees(kOfferFor59Ticks)) << "the offer was saved with the stamp that it healed";
    Tap("基础收益");
    EXPECT_EQ(Paid(), kPaidForTheCap + kPaidFor59Ticks);
}

}  // namespace
}  // namespace myriad
