#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>

#include "foundation/time/build_time.h"
#include "foundation/time/ntp_packet.h"
#include "journeys/journey.h"
#include "standins/loopback_time_server.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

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

/// The computer's zone for as long as it lives, as TZ gives it: "UTC0", "CET-1CEST,M3.5.0,M10.5.0/3".
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) : before(std::getenv("TZ") ? std::getenv("TZ") : "") { Set(zone); }
    ~ZoneForTest() { before.empty() ? unsetenv("TZ") : setenv("TZ", before.c_str(), 1); }
    void Set(const char* zone) { setenv("TZ", zone, 1); }

private:
    std::string before;
};

/// A game that asks three time servers of the test's own, which the test sets. Away for 3590 s is 59 offline
/// ticks of a minute, 30 s more would make 60; the best sign-in streak of 3 pays money X4. The computer's
/// clock of each start is the test's too, and starts at the servers' truth.
class Clock : public Journey {
protected:
    static constexpr double kAway = 3590;
    static constexpr double kDay = 86400;
    static constexpr double kYear = 365 * kDay;
    static constexpr int kPaidForATick = 60 * 100 / 4 * 4;
    static constexpr int kPaidFor59Ticks = 59 * kPaidForATick;
    static constexpr int kPaidForTheCap = 120 * kPaidForATick;

    Clock() {
        options.app.fixedTime.reset();
        options.app.settings.time_servers.emplace();
        for (const TestServer& each : servers)
            options.app.settings.time_servers->push_back(each.server.Address());
        DeviceSays(0);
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
        constexpr std::int64_t kDayMilliseconds = 86'400'000;
        return (BuildUnixMilliseconds() / kDayMilliseconds + 30) * kDayMilliseconds + kDayMilliseconds / 2;
    }
    static std::int64_t Instant(double secondsOn) {
        return ServerStart() + static_cast<std::int64_t>(secondsOn * 1000);
    }
    static DateTime ServerTime(double secondsOn) {
        return DateTime::FromUnixMilliseconds(Instant(secondsOn));
    }
    static std::string ClockText(double secondsOn) {
        return ServerTime(secondsOn).ToString().replace(10, 1, "T");
    }
    /// From now on the first `count` servers answer with the time that far into the run, and the others fail.
    void ServersSay(double secondsOn, std::size_t count = 3) {
        for (std::size_t i = 0; i < servers.size(); ++i) {
            servers[i].milliseconds = i < count ? Instant(secondsOn) : TestServer::kRefuses;
        }
    }
    void ServersFail() { ServersSay(0, std::size_t{0}); }
    /// Only that server: the others go on as they were.
    void OneSays(std::size_t server, double secondsOn) { servers[server].milliseconds = Instant(secondsOn); }
    /// Only that server answers.
    void OneAloneSays(double secondsOn) {
        ServersFail();
        OneSays(0, secondsOn);
    }
    /// Where the computer's clock stands at the next start.
    void DeviceSays(double secondsOn) { options.app.deviceTime = Instant(secondsOn); }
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
    /// Takes the basic award when the offline box is up.
    void TakeAnOffer() {
        if (Sees("是否看广告收取更多收益")) Tap("基础收益");
    }
    bool SignInWaitsForTheClock() {
        Tap("#open.sign");
        const bool waits = Sees("(网络异常)");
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

}  // namespace myriad
