/*
 * Checks how NTP datagrams are read and how the network clock settles on one time, using servers
 * on the loopback address. A test starts its servers, builds a client as a local, then asks
 * through a static call that names no client, so client and servers must stay alive until the
 * answer is in. The fixture owns the engine whose frame delivers the answer, and gathers log
 * lines, which several tests read to see why a server was refused. Server times are fixed, so a
 * result depends on the delays and on the floor given to the client.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/time/ntp_network_time.h"
#include "foundation/time/ntp_packet.h"
#include "standins/loopback_time_server.h"

namespace myriad {
namespace {

using namespace std::string_literals;

/// A server's datagram with the given transmit time, answering `request`.
std::string Datagram(const std::string& timestamp, std::string_view request, char first = 0x1C,
                     char stratum = 2) {
    // The two header bytes and 22 zeros put the origin at byte 24. Eight zeros for the receive
    // time follow, and the transmit time comes last, at byte 40, which makes 48 bytes with an
    // eight-byte timestamp.
    const std::string_view origin = request.substr(kNtpTransmitOffset, kNtpTimestampSize);
    return std::string{first, stratum} + std::string(22, '\0') + std::string(origin) + std::string(8, '\0') +
           timestamp;
}

// NTP counts seconds from 1900: 0xE93C7F00 is 3,913,056,000, less 2,208,988,800 gives Unix second
// 1,704,067,200. The fraction 0x80000000 is one half. The s suffix keeps the zero bytes, at which
// a plain C string would end.
const std::string kHalfASecondInto2024 = "\xE9\x3C\x7F\x00\x80\0\0\0"s;

LoopbackTimeServer ServerSaying(std::optional<std::string> answer) {
    return LoopbackTimeServer([answer](std::string_view) { return answer; });
}

// In milliseconds, like the server times it is added to.
constexpr std::int64_t kDay = 86'400'000;
constexpr std::int64_t kTrue = 1'800'000'000'000;  // 15 January 2027

/// A server that answers each request with its time, if it has one, after its delay, and counts the requests.
struct TestServer {
    // The handler captures this, so a TestServer must stay where it was built; lists of them hold
    // pointers.
    explicit TestServer(std::optional<std::int64_t> milliseconds, int delayMilliseconds = 0,
                        std::function<void(std::string& answer)> spoil = nullptr)
        : server([=, this](std::string_view request) -> std::optional<std::string> {
              // Counted before the delay and the missing answer, so that a request left unanswered
              // counts too.
              ++requests;
              std::this_thread::sleep_for(std::chrono::milliseconds(delayMilliseconds));
              if (!milliseconds) return std::nullopt;
              std::string answer = NtpAnswer(request, *milliseconds);
              if (spoil) spoil(answer);
              return answer;
          }) {}

    // Declared before the server, so the counter exists before a request can come in and outlives
    // the handler that raises it.
    std::atomic<int> requests = 0;
    LoopbackTimeServer server;
};

/// The answer is `time` to a second, confirmed or not as given; with no time it is none.
void ExpectAnswer(const NetworkAnswer& answer, std::optional<std::int64_t> time, bool isConfirmed,
                  const char* what) {
    if (!time) {
        EXPECT_FALSE(answer.IsValid()) << what;
        return;
    }
    // The tolerance of one second takes in the servers' delays, at most 150 ms here, while the
    // wrong times are a day or more away.
    EXPECT_NEAR((*answer.unixMilliseconds - *time) / 1000.0, 0, 1) << what;
    EXPECT_EQ(answer.isConfirmed, isConfirmed) << what;
}

class NetworkTimeTest : public testing::Test {
protected:
    // POSIX writes the offset west of Greenwich, so EAST-8 is eight hours ahead of UTC. By now the
    // member oldZone has already read the zone to restore.
    NetworkTimeTest() { SetZone("EAST-8"); }
    ~NetworkTimeTest() override { SetZone(oldZone.c_str()); }

    static void SetZone(const char* zone) {
        *zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        // Makes the C library read TZ again; setting the variable alone need not change its local
        // time.
        tzset();
    }

    // Asks and plays one frame of 0.25 s, which a clock that moves with the game counts. The
    // callback writes to a local, so it has to run before this returns; if the frame brought no
    // answer, value() throws.
    NetworkAnswer AskForAnswer() {
        std::optional<NetworkAnswer> answer;
        NetworkTime::GetNetworkTimeAsyncPool([&](NetworkAnswer given) { answer = given; });
        engine.mailbox.WaitForSenders();
        EXPECT_FALSE(answer) << "the answer must wait for a frame";
        engine.Frame(0.25f);
        return answer.value();
    }
    DateTime Ask() { return AskForAnswer().LocalTime(); }

    /// Refuses times more than a day before kTrue.
    NetworkAnswer AskServers(std::vector<std::string> listNTP) {
        // The time-out of 300 ms leaves room for the slowest server here, which takes 150 ms. The
        // client lives until the answer has been returned.
        const NtpNetworkTime client({.listNTP = std::move(listNTP),
                                     .timeoutMilliseconds = 300,
                                     .floorUnixMilliseconds = kTrue - kDay});
        return AskForAnswer();
    }

    // Empty stands for an unset TZ, which SetZone then unsets again.
    const std::string oldZone = getenv("TZ") ? getenv("TZ") : "";
    // Midnight UTC and half a second, as a clock eight hours ahead shows it.
    const DateTime expected = DateTime(2024, 1, 1, 8).AddSeconds(0.5);
    Engine engine;
    std::vector<std::string> lines;
    // Declared after lines, so the redirect ends before the vector it writes to is destroyed.
    LogRedirect log{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
};

TEST(NtpPacket, CountsOnlyAnswersOfAServerThatKnowsTheTimeToTheirOwnRequest) {
    const std::string request = NtpRequest();
    const std::string good = Datagram(kHalfASecondInto2024, request);
    // Bytes after the first 48 are allowed.
    EXPECT_EQ(ReadNtpAnswer(good + "extension", request), 1'704'067'200'500);
    // Second 1 is read in the era that starts when the 32-bit count wraps, not as 1900:
    // 4,294,967,296 - 2,208,988,800 + 1 = 2,085,978,497.
    EXPECT_EQ(ReadNtpAnswer(Datagram("\0\0\0\1\0\0\0\0"s, request), request), 2'085'978'497'000)
        << "7 February 2036";
    EXPECT_EQ(ReadNtpAnswer(NtpAnswer(request, 2'200'000'000'123), request), 2'200'000'000'123);
    const std::string another = NtpRequest();
    EXPECT_EQ(request.substr(0, kNtpTransmitOffset), another.substr(0, kNtpTransmitOffset));
    EXPECT_NE(request, another) << "the transmit time cannot be foreseen";
    // In order: empty, one byte short, a client's mode instead of a server's, stratum 0, stratum
    // 16, the leap bits that mean unsynchronised, no transmit time, and the origin of another
    // request.
    for (const std::string& bad :
         {""s, good.substr(0, 47), Datagram(kHalfASecondInto2024, request, 0x1B),
          Datagram(kHalfASecondInto2024, request, 0x1C, 0), Datagram(kHalfASecondInto2024, request, 0x1C, 16),
          Datagram(kHalfASecondInto2024, request, '\xDC'), Datagram(std::string(8, '\0'), request),
          Datagram(kHalfASecondInto2024, another)}) {
        EXPECT_FALSE(ReadNtpAnswer(bad, request));
    }
    EXPECT_FALSE(ReadNtpAnswer(good, request.substr(0, 47)));
}

TEST_F(NetworkTimeTest, TakesTheValidAnswerAsLocalTime) {
    const auto empty = ServerSaying("");
    const LoopbackTimeServer good([](std::string_view request) {
        EXPECT_EQ(request.substr(0, kNtpTransmitOffset), '\x1B' + std::string(kNtpTransmitOffset - 1, '\0'));
        return Datagram(kHalfASecondInto2024, request);
    });
    // The second address has no number for a port, so only the last server gives a time. A floor
    // of zero lets an answer from 2024 pass.
    const NtpNetworkTime client(
        {.listNTP = {empty.Address(), "127.0.0.1:x", good.Address()}, .floorUnixMilliseconds = 0});
    const NetworkAnswer answer = AskForAnswer();
    EXPECT_EQ(answer.LocalTime(), expected);
    EXPECT_FALSE(answer.isConfirmed) << "one server alone";
}

// Servers that answer the same fixed time, one of them late, agree: the moments they came in are allowed for.
TEST_F(NetworkTimeTest, TakesATimeThatTwoAgreeOnAndBelievesALoneServer) {
    constexpr std::int64_t kAhead = kTrue + 5 * 365 * kDay;
    // Two days back is a day below the floor that AskServers sets.
    constexpr std::int64_t kBeforeTheBuild = kTrue - 2 * kDay;
    const struct {
        const char* what;
        std::vector<std::pair<std::optional<std::int64_t>, int>> servers;  ///< Their time and delay.
        std::optional<std::int64_t> time;
        bool isConfirmed;
    } cases[] = {
        {"the fastest is wrong", {{kAhead, 0}, {kTrue, 100}, {kTrue, 150}}, kTrue, true},
        {"one answers", {{kTrue, 0}, {std::nullopt, 0}, {std::nullopt, 0}}, kTrue, false},
        {"two disagree", {{kTrue, 0}, {kAhead, 0}}, std::nullopt, false},
        {"one is older than the program", {{kBeforeTheBuild, 0}, {kTrue, 50}}, kTrue, false},
        {"all are older", {{kBeforeTheBuild, 0}}, std::nullopt, false},
    };
    for (const auto& [what, servers, time, isConfirmed] : cases) {
        std::vector<std::unique_ptr<TestServer>> running;
        std::vector<std::string> listNTP;
        for (const auto& [answer, delay] : servers) {
            // The servers stay in running until the end of the pass, after the answer has been
            // checked.
            running.push_back(std::make_unique<TestServer>(answer, delay));
            listNTP.push_back(running.back()->server.Address());
        }
        ExpectAnswer(AskServers(std::move(listNTP)), time, isConfirmed, what);
    }
    // The lines of the whole table are gathered here, so this asks for at least one such line, not
    // one for each old answer.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("older than this program")));
}

// A wrong server that answers a day ahead, fast, beside a true one that answers late.
TEST_F(NetworkTimeTest, RefusesAServerThatDoesNotKnowTheTimeOrAnswersAnotherRequest) {
    const struct {
        const char* what;
        std::function<void(std::string& answer)> spoil;
    } cases[] = {
        {"unsynchronised", [](std::string& answer) { answer[0] |= '\xC0'; }},
        {"stratum 0", [](std::string& answer) { answer[1] = 0; }},
        {"stratum 16", [](std::string& answer) { answer[1] = 16; }},
        {"no transmit time",
         [](std::string& answer) {
             answer.replace(kNtpTransmitOffset, kNtpTimestampSize, kNtpTimestampSize, '\0');
         }},
        {"another origin", [](std::string& answer) { answer[kNtpOriginOffset] ^= 1; }},
    };
    for (const auto& [what, spoil] : cases) {
        // Without this, a line from an earlier case could satisfy the check below.
        lines.clear();
        const TestServer wrong(kTrue + kDay, 0, spoil);
        const TestServer right(kTrue, 50);
        // If the spoilt answer counted, two times a day apart would disagree and give none. The
        // true time, unconfirmed, shows that one server was left.
        ExpectAnswer(AskServers({wrong.server.Address(), right.server.Address()}), kTrue, false, what);
        EXPECT_THAT(lines,
                    testing::Contains(testing::StartsWith("获取网络时间失败: " + wrong.server.Address())))
            << what;
    }
}

// A wrong server that answers a day ahead, fast, beside true ones that answer late. "w" names the wrong one
// by its host's name.
TEST_F(NetworkTimeTest, AServerCountsOnceUnderAnyOfItsNames) {
    // Counted twice, the wrong server would agree with itself and outvote T. Counted once, it only
    // disagrees with T, and no time is given; T and U together outvote it.
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::optional<std::int64_t> time;
        bool isConfirmed;
    } cases[] = {
        {"twice and alone", {"W", "W"}, kTrue + kDay, false},
        {"twice beside a true one", {"W", "W", "T"}, std::nullopt, false},
        {"under two names beside a true one", {"w", "W", "T"}, std::nullopt, false},
        {"under two names beside two true ones", {"W", "w", "T", "U"}, kTrue, true},
    };
    for (const auto& [what, names, time, isConfirmed] : cases) {
        const TestServer wrong(kTrue + kDay);
        const TestServer first(kTrue, 100);
        const TestServer second(kTrue, 150);
        // Keeps the colon, so that it can be put straight after a host name.
        const std::string port = wrong.server.Address().substr(wrong.server.Address().find(':'));
        const std::map<std::string, std::string> addresses = {{"W", wrong.server.Address()},
                                                              {"w", "localhost" + port},
                                                              {"T", first.server.Address()},
                                                              {"U", second.server.Address()}};
        std::vector<std::string> listNTP;
        for (const std::string& name : names) listNTP.push_back(addresses.at(name));
        ExpectAnswer(AskServers(std::move(listNTP)), time, isConfirmed, what);
        // The servers are new in this pass, so the count covers this question alone.
        EXPECT_EQ(wrong.requests, 1) << what;
    }
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("网络时间服务器重复, 只问一次: ")));
}

TEST_F(NetworkTimeTest, LogsEachFailureAndGivesTheMinimum) {
    const auto silent = ServerSaying(std::nullopt);
    const auto garbage = ServerSaying("garbage");
    // One server never answers within 50 ms, one sends seven bytes that are no packet, and nothing
    // is expected to listen on port 1: three failures, three lines.
    const NtpNetworkTime client(
        {.listNTP = {silent.Address(), garbage.Address(), "127.0.0.1:1"}, .timeoutMilliseconds = 50});
    EXPECT_EQ(Ask(), DateTime::MinValue());
    EXPECT_THAT(lines,
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::StartsWith("获取网络时间失败: "))));
}

TEST_F(NetworkTimeTest, AHangingLookUpHoldsNothingUp) {
    // Destroyed after the client, so the client has to end while the look-up still hangs.
    // Destroying the unset promise then breaks it, which wakes the waiting look-up and lets it
    // throw.
    std::promise<void> endOfTest;
    const auto hang = [released = endOfTest.get_future().share()](const std::string&) -> std::uint32_t {
        released.wait();
        throw std::runtime_error("no such host");
    };
    const NtpNetworkTime client({.listNTP = {"slow"}, .deadlineMilliseconds = 20, .lookUp = hang});
    EXPECT_EQ(Ask(), DateTime::MinValue());
}

TEST_F(NetworkTimeTest, TheFixedClockMovesOnWithTheGame) {
    const FixedNetworkTime clock(expected);
    // This frame does not show in the first answer. The 0.25 s between the two answers is the
    // frame that the first question plays.
    engine.Frame(0.25f);
    EXPECT_EQ(Ask(), expected);
    EXPECT_EQ(Ask(), expected.AddSeconds(0.25));
}

}  // namespace
}  // namespace myriad
