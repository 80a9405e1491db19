#include <chrono>

#include "journeys/clock_journey.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

namespace chrono = std::chrono;

constexpr const char* kUtc = "UTC0";
constexpr const char* kUtcPlus8 = "XST-8";
constexpr const char* kUtcMinus5 = "EST5";
/// With its seasons: summer time from the last Sunday of March to the last of October, at 01:00 UTC.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";

/// The clock tests in the computer's zones: servers that agree tell the instants, and the zone names them.
class Zones : public Clock {
protected:
    static constexpr std::int64_t kSecond = 1000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;

    /// 01:00 UTC of the last Sunday of a month of the year after the program was made, when Berlin changes
    /// its clocks.
    static std::int64_t SeasonChange(chrono::month month) {
        const auto year =
            chrono::year_month_day(chrono::floor<chrono::days>(chrono::sys_time<chrono::milliseconds>(
                                       chrono::milliseconds(ServerStart()))))
                .year() +
            chrono::years(1);
        const chrono::sys_days sunday = year / month / chrono::Sunday[chrono::last];
        return chrono::duration_cast<chrono::milliseconds>((sunday + chrono::hours(1)).time_since_epoch())
            .count();
    }

    /// Servers that agree, and the computer's clock, say that instant at the next start.
    void AllSayAt(std::int64_t unixMilliseconds) {
        for (TestServer& each : servers) each.milliseconds = unixMilliseconds;
        options.app.deviceTime = unixMilliseconds;
    }
    /// Quits in one zone and starts in another at that instant.
    void StartIn(const char* zone, std::int64_t unixMilliseconds) {
        if (Game().HasQuit() == false) Game().Quit();
        tz.Set(zone);
        AllSayAt(unixMilliseconds);
        Start();
    }
    double SecondsLeftOf(std::string_view buff) {
        for (const auto& each : Save().saveBuffers.listBuffs) {
            if (each->name == buff)
                return TicksToSeconds(each->time_over - MainCanvasControl::NowTime().ToTicks());
        }
        return -1;
    }

    ZoneForTest tz{kUtc};
};

// Today's first start pays the long absence of the fixture; the second is the one under test.
TEST_F(Zones, TimeAwayIsCountedBetweenInstantsWhateverTheZoneAndSeason) {
    const std::int64_t spring = SeasonChange(chrono::March);
    const std::int64_t autumn = SeasonChange(chrono::October);
    const struct {
        const char* what;
        const char* from;
        const char* to;
        std::int64_t quit;
        std::int64_t back;
        int ticks;
    } kCases[] = {
        {"two seconds and eight hours east", kUtc, kUtcPlus8, ServerStart(), ServerStart() + 2 * kSecond, 0},
        {"two seconds and five hours west", kUtcPlus8, kUtcMinus5, ServerStart(), ServerStart() + 2 * kSecond,
         0},
        {"four minutes and a half across spring", kBerlin, kBerlin, spring - 2 * kMinute,
         spring + 150 * kSecond, 4},
        {"an hour and a half minute across autumn", kBerlin, kBerlin, autumn - 30 * kMinute,
         autumn + 30 * kMinute + 30 * kSecond, 60},
    };
    for (const auto& [what, from, to, quit, back, ticks] : kCases) {
        tz.Set(from);
        AllSayAt(quit);
        Start();
        TakeAnOffer();
        const BigInteger before = Paid();
        StartIn(to, back);
        TakeAnOffer();
        EXPECT_EQ(Paid() - before, ticks * kPaidForATick) << what;
        Kill();
    }
}

// A game that plays across the change of season names its times anew and counts only the time away.
TEST_F(Zones, PlayAcrossAChangeOfSeasonCountsOnlyTheTimeAway) {
    const std::int64_t spring = SeasonChange(chrono::March);
    tz.Set(kBerlin);
    AllSayAt(spring - kMinute);
    Start();
    TakeAnOffer();
    Wait(180);
    EXPECT_THAT(MenuClock(), testing::HasSubstr(" 03:02"));
    const BigInteger before = Paid();
    StartIn(kBerlin, spring + 2 * kMinute + 90 * kSecond);
    TakeAnOffer();
    EXPECT_EQ(Paid() - before, kPaidForATick) << "ninety seconds away";
}

// A buff ends at its instant, whether the zone changes between two starts or while the game runs.
TEST_F(Zones, ATimerEndsAtTheSameInstantInAnyZone) {
    AllSayAt(ServerStart());
    EditSave([](DataSave& save) {
        save.saveBuffers.NewItemBuffer(
            {"财源滚滚", DateTime::FromUnixMilliseconds(ServerStart() + kHour).ToTicks()});
    });
    Start();
    TakeAnOffer();
    EXPECT_NEAR(SecondsLeftOf("财源滚滚"), 3600, 1);
    tz.Set(kUtcPlus8);
    Wait(61);
    EXPECT_THAT(MenuClock(),
                testing::HasSubstr(DateTime::FromUnixMilliseconds(Instant(61)).ToString().substr(0, 16)));
    EXPECT_NEAR(SecondsLeftOf("财源滚滚"), 3600 - 61, 1) << "while the game runs";
    StartIn(kUtcMinus5, ServerStart() + 30 * kMinute);
    EXPECT_NEAR(SecondsLeftOf("财源滚滚"), 1800, 1) << "between two starts";
}

// A day counted in one zone lasts until its midnight there: a change of zone neither makes a second day
// inside it nor takes the next one away.
TEST_F(Zones, ADayEndsAtTheMidnightOfTheZoneItWasCountedIn) {
    const std::int64_t autumn = SeasonChange(chrono::October);
    const std::int64_t midnight = ServerStart() + 12 * kHour;  // Of the first day, in UTC.
    const struct {
        const char* from;
        const char* to;
        std::int64_t counted;
        std::int64_t sameDay;
        std::int64_t nextDay;
    } kCases[] = {
        // 18:59 in UTC-5; a minute later it is the next day in UTC, but the day counted ends at 05:00 UTC.
        {kUtcMinus5, kUtc, midnight - kMinute, midnight + 4 * kHour + 59 * kMinute,
         midnight + 5 * kHour + kMinute},
        // 23:00 in UTC; in UTC-5 the day after it begins at 05:00 UTC.
        {kUtc, kUtcMinus5, midnight - kHour, midnight + 4 * kHour + 59 * kMinute,
         midnight + 5 * kHour + kMinute},
        // 00:30 on the Sunday that autumn makes 25 hours long: the day ends at the midnight after it, in
        // winter
        // time, an hour later than summer time's would be.
        {kBerlin, kBerlin, autumn - 150 * kMinute, autumn + 21 * kHour + 30 * kMinute,
         autumn + 22 * kHour + 30 * kMinute},
    };
    for (const auto& [from, to, counted, sameDay, nextDay] : kCases) {
        tz.Set(from);
        AllSayAt(counted);
        Start();
        TakeAnOffer();
        const std::int64_t days = LoginDays();
        StartIn(to, counted + kMinute);
        EXPECT_EQ(LoginDays(), days) << from << " to " << to << ", a minute later";
        StartIn(to, sameDay);
        EXPECT_EQ(LoginDays(), days) << from << " to " << to << ", before the day counted ended";
        StartIn(to, nextDay);
        EXPECT_EQ(LoginDays(), days + 1) << from << " to " << to << ", the next day";
        Kill();
    }
}

// A sign-in just after midnight on the Sunday that autumn changes the clocks, then on Monday, is a streak:
// the stamp that the change moves to Saturday, winter time, still names Sunday's sign-in.
TEST_F(Zones, ASignInStreakHoldsAcrossTheChangeOfSeason) {
    const std::int64_t autumn = SeasonChange(chrono::October);
    EditSave([autumn](DataSave& save) {
        save.saveGameBase.sign = 3;
        save.saveGameBase.time_sign =
            DateTime::FromUnixMilliseconds(autumn - 150 * kMinute, 2 * 3600).ToTicks();
        save.zone.offset = 2 * 3600;
    });
    const auto broken = [this] {
        Tap("#open.sign");
        const bool isBroken = Sees("(中断)");
        Tap("#close");
        return isBroken;
    };
    tz.Set(kBerlin);
    AllSayAt(autumn + 32 * kHour);
    Start();
    TakeAnOffer();
    EXPECT_FALSE(broken()) << "Monday";
    StartIn(kBerlin, autumn + 56 * kHour);
    TakeAnOffer();
    EXPECT_TRUE(broken()) << "Tuesday, with no sign-in on Monday";
}

}  // namespace
}  // namespace myriad
