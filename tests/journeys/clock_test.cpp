#include "app/windowed_game.h"
#include "journeys/clock_journey.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr std::string_view kOfflineBox = "是否看广告收取更多收益";
constexpr std::string_view kOfferFor59Ticks = "金币35.40万\n科技点:29";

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

// A frame that lasts hours, a sleep of the machine with the game open, is an absence: offered like one before
// a start, under its cap, and paid once. The battle makes up for none of it, and a frame under a minute is
// play.
TEST_F(Clock, AFrameThatLastsLongIsTimeAway) {
    Start();
    Tap("基础收益");
    Game().Sleep(59);
    EXPECT_FALSE(Sees(kOfflineBox)) << "under a minute is play";
    const double battleTime = Time::Now();
    Game().Sleep(12 * 3600);
    EXPECT_LT(Time::Now() - battleTime, 1);
    ASSERT_TRUE(Sees(kOfflineBox));
    Tap("基础收益");
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(12 * 3600).ToString().substr(0, 13)));
    EXPECT_EQ(Paid(), kPaidFor59Ticks + kPaidForTheCap);
    ServersSay(12 * 3600 + 60);
    DeviceSays(12 * 3600 + 60);
    Restart();
    EXPECT_FALSE(Sees(kOfflineBox)) << "the sleep was paid once";
    EXPECT_EQ(Paid(), kPaidFor59Ticks + kPaidForTheCap);
}

// A sleep while a video for the offer plays is no part of that offer: the video pays the offer it was
// started for, or nothing when left, and the sleep comes in a box of its own.
TEST_F(Clock, ASleepDuringTheVideoIsOfferedOnItsOwn) {
    for (const bool isLeft : {true, false}) {
        EditSave([](DataSave& save) {
            save.time = ServerTime(-kAway).ToTicks();
            save.saveAchievement.moneyTotalForOffline = 0;
        });
        Start();
        Wait(0.5);
        Tap("广告翻倍");
        Wait(1);
        Game().Sleep(12 * 3600);
        isLeft ? Tap("#video.leave") : Wait(6);
        WaitFor("是否看广告收取更多收益", 10);
        Tap("基础收益");
        EXPECT_EQ(Paid(), kPaidForTheCap + (isLeft ? 0 : 3 * kPaidFor59Ticks)) << isLeft;
        Kill();
    }
}

// The first answer comes in a frame that lasted long: it holds that time already, and the clock must not add
// the frame again, nor offer it a second time.
TEST_F(Clock, AnAnswerThatComesAfterASleepCountsTheSleepOnce) {
    ServersFail();
    Start();
    ServersSay(1800);
    Game().Pause();
    Game().Resume();
    Game().Sleep(1800);
    Wait(0.1);
    Tap("基础收益");
    EXPECT_EQ(Paid(), 89 * kPaidForATick) << "the absence and the sleep, once";
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(1800).ToString().substr(0, 16)));
}

// A turn of the minimised window plays its frames in a burst; one that held a sleep is one long frame.
TEST(WindowedTurn, ASleepIsOneFrameOfTheBurst) {
    EXPECT_EQ(FramesOfATurn(8 / 60.0f, 8), 8);
    EXPECT_EQ(FramesOfATurn(1 / 60.0f, 1), 1);
    EXPECT_EQ(FramesOfATurn(8 * 52.5f, 8), 1);
    EXPECT_EQ(FramesOfATurn(3 * 86400.0f, 8), 1);
}

// One server that is days behind at some starts, with ten minutes and a half away before each: the computer's
// clock says how long each absence was, so every start pays its ten ticks, and the last leaves the stamp
// true. The last start has servers that agree: the stamp that the lone server left cannot tell them the time
// away.
TEST_F(Clock, ALoneServerPaysNoMoreThanTheComputersClockSawPass) {
    constexpr double kBetweenStarts = 630;
    constexpr double kAgreed = 1;
    EditSave([](DataSave& save) { save.time = save.timeDevice = ServerTime(0).ToTicks(); });
    const double wrongBy[] = {0, -3 * kDay, -kDay, 0, -3 * kDay, 0, -3 * kDay, kAgreed};
    double truth = 0;
    for (const double wrong : wrongBy) {
        truth += kBetweenStarts;
        wrong == kAgreed ? ServersSay(truth) : OneAloneSays(truth + wrong);
        DeviceSays(truth);
        Start();
        TakeAnOffer();
        Game().Quit();
    }
    EXPECT_EQ(Paid(), 8 * 10 * kPaidForATick);
    EXPECT_NEAR(TicksToSeconds(Save().time - ServerTime(truth).ToTicks()), 0, 1);
}

// A lone answer years ahead, or weeks behind, pays the time truly away, not the cap, and the true starts
// after it pay their own absences, alone or confirmed. (No answer may be older than the program.)
TEST_F(Clock, ALoneAnswerFarAwayPaysTheTimeTrulyAway) {
    for (const double wrong : {5 * kYear, -20 * kDay}) {
        EditSave([](DataSave& save) {
            save.time = save.timeDevice = ServerTime(-kAway).ToTicks();
            save.saveAchievement.moneyTotalForOffline = 0;
        });
        OneAloneSays(wrong);
        DeviceSays(0);
        Start();
        ASSERT_TRUE(Sees(kOfferFor59Ticks)) << wrong;
        Tap("基础收益");
        OneAloneSays(kAway);
        DeviceSays(kAway);
        Restart();
        ASSERT_TRUE(Sees(kOfferFor59Ticks)) << "a true lone server; " << wrong;
        Tap("基础收益");
        ServersSay(2 * kAway);
        DeviceSays(2 * kAway);
        Restart();
        ASSERT_TRUE(Sees(kOfferFor59Ticks)) << "servers that agree; " << wrong;
        Tap("基础收益");
        EXPECT_EQ(Paid(), 3 * kPaidFor59Ticks) << wrong;
        Kill();
    }
}

// The computer's clock bounds a lone server but never pays by itself: a clock set a year ahead pays the true
// time, one set back leaves the server alone to say, and servers that agree pay as they say whatever it says.
TEST_F(Clock, TheComputersClockBoundsALoneServerAndNeverPays) {
    const struct {
        const char* what;
        double device;
        std::size_t servers;
        int paid;
    } kCases[] = {
        {"a lone true server, the computer a year ahead", kYear, 1, kPaidFor59Ticks},
        {"a lone true server, the computer a day behind", -kDay, 1, kPaidFor59Ticks},
        {"a lone true server, the computer ten minutes on", 600 - kAway, 1, 10 * kPaidForATick},
        {"servers that agree, the computer ten minutes on", 600 - kAway, 3, kPaidFor59Ticks},
        {"servers that agree, the computer a year ahead", kYear, 3, kPaidFor59Ticks},
    };
    for (const auto& [what, device, count, paid] : kCases) {
        EditSave([](DataSave& save) {
            save.time = save.timeDevice = ServerTime(-kAway).ToTicks();
            save.isTimeLone = false;
            save.saveAchievement.moneyTotalForOffline = 0;
        });
        ServersSay(0, count);
        DeviceSays(device);
        Start();
        TakeAnOffer();
        EXPECT_EQ(Paid(), paid) << what;
        Kill();
    }
}

// A clock whose date is before the last counted day counts no day and resets nothing; the true date after it
// is the same day. A lone server a day ahead counts a day, and the day it counted comes back when servers
// agree, so that the true next day is a new one.
TEST_F(Clock, ADateThatGoesBackStartsNothing) {
    ServersSay(0);
    Start();
    Tap("基础收益");
    const std::int64_t days = LoginDays();
    for (const double wrong : {-kDay, 0.0, -kDay, 0.0}) {
        OneAloneSays(60 + wrong);
        Game().Quit();
        EditSave([](DataSave& save) { save.saveAchievement.countADHome = 1; });
        Start();
        EXPECT_EQ(LoginDays(), days) << wrong;
        EXPECT_EQ(Save().saveAchievement.countADHome, 1) << "the day's videos are not reset; " << wrong;
    }
    OneAloneSays(kDay);
    Restart();
    EXPECT_EQ(LoginDays(), days + 1) << "a lone server ahead is believed";
    ServersSay(120);
    Restart();
    EXPECT_THAT(MenuClock(), testing::HasSubstr(ServerTime(120).ToString().substr(0, 10)));
    ServersSay(kDay + 120);
    Restart();
    EXPECT_EQ(LoginDays(), days + 2) << "the true next day is a new one";
}

}  // namespace
}  // namespace myriad
