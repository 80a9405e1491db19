#include "foundation/time/ntp_network_time.h"

#include <netdb.h>
#include <poll.h>

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "engine/core/escape_controls.h"
#include "engine/core/file_descriptor.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "foundation/time/ntp_packet.h"

namespace myriad {
namespace {

std::uint16_t PortOf(std::string_view server) {
    std::uint16_t port = 123;
    if (const auto colon = server.find(':'); colon != server.npos) {
        const auto [end, error] = std::from_chars(server.begin() + colon + 1, server.end(), port);
        if (error != std::errc() || end != server.end()) throw std::runtime_error("bad port");
    }
    return port;
}

/// Blocks on the name's look-up; throws when there is no address.
sockaddr_in AddressOf(const std::string& server, const NtpNetworkTime::Options& options) {
    return {.sin_family = AF_INET,
            .sin_port = htons(PortOf(server)),
            .sin_addr = {options.lookUp(server.substr(0, server.find(':')))}};
}

/// The address and port as one number, the same for every name of one server.
std::uint64_t KeyOf(const sockaddr_in& address) {
    return std::uint64_t{address.sin_addr.s_addr} << 16 | address.sin_port;
}

/// Blocks until the server answers, with milliseconds since 1970; throws on any failure.
std::int64_t Ask(const sockaddr_in& address, const NtpNetworkTime::Options& options) {
    const FileDescriptor socket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0), "socket");
    CheckCall(::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address),
              "connect");
    const std::string request = NtpRequest();
    CheckCall(::send(socket.Get(), request.data(), request.size(), 0), "send");

    pollfd readable{.fd = socket.Get(), .events = POLLIN};
    if (CheckCall(TEMP_FAILURE_RETRY(::poll(&readable, 1, options.timeoutMilliseconds)), "poll") == 0) {
        throw std::runtime_error("no answer in time");
    }
    std::string datagram(kNtpPacketSize, '\0');
    datagram.resize(CheckCall(::recv(socket.Get(), datagram.data(), datagram.size(), 0), "receive"));
    if (const auto time = ReadNtpAnswer(datagram, request)) return *time;
    throw std::runtime_error("the answer is not valid");
}

std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// A server's time, as the difference to the steady clock when it came, so that answers that came at
/// different moments compare.
struct Reading {
    std::string server;
    std::int64_t unixMilliseconds = 0;
    std::int64_t offsetMilliseconds = 0;
};

/// The threads only collect; logging and the time zone are left to the main thread.
struct Outcome {
    std::optional<std::int64_t> unixMilliseconds;
    bool isConfirmed = false;
    std::vector<std::string> failures;
    std::vector<std::string> leftOut;   ///< Servers that disagree with the time taken.
    std::vector<std::string> repeated;  ///< Names of a server that another name has asked already.

    void Report(const NetworkTime::Callback& done) const {
        for (const std::string& failure : failures) LogInfo("获取网络时间失败: {}", EscapeControls(failure));
        for (const std::string& server : repeated)
            LogInfo("网络时间服务器重复, 只问一次: {}", EscapeControls(server));
        for (const std::string& server : leftOut)
            LogInfo("网络时间不一致, 不采用: {}", EscapeControls(server));
        if (!unixMilliseconds) return done({});
        done({.unixMilliseconds = unixMilliseconds, .isConfirmed = isConfirmed});
    }
};

}  // namespace

/// What the servers of one query have said so far.
struct NtpNetworkTime::Race {
    explicit Race(std::shared_ptr<const Options> given) : options(std::move(given)) {}

    void Answer(std::string server, std::int64_t unixMilliseconds) {
        const std::lock_guard lock(mutex);
        readings.push_back({std::move(server), unixMilliseconds, unixMilliseconds - SteadyMilliseconds()});
        changed.notify_one();
    }

    /// Whether no other name of the server has claimed it; a server is asked once, so that it counts once.
    bool Claim(const sockaddr_in& address, const std::string& server) {
        const std::lock_guard lock(mutex);
        if (asked.insert(KeyOf(address)).second) return true;
        repeated.push_back(server);
        changed.notify_one();
        return false;
    }

    void Fail(std::string reason) {
        const std::lock_guard lock(mutex);
        failures.push_back(std::move(reason));
        changed.notify_one();
    }

    Outcome Await() {
        std::unique_lock lock(mutex);
        const auto isOver = [&] {
            return Agreed() || readings.size() + failures.size() + repeated.size() == options->listNTP.size();
        };
        if (!changed.wait_for(lock, std::chrono::milliseconds(options->deadlineMilliseconds), isOver)) {
            failures.emplace_back("gave up on the remaining servers");
        }
        return Decide();
    }

private:
    bool Agrees(const Reading& a, const Reading& b) const {
        return std::abs(a.offsetMilliseconds - b.offsetMilliseconds) <= options->agreementMilliseconds;
    }

    /// The first reading that a later one confirms.
    const Reading* Agreed() const {
        for (auto first = readings.begin(); first != readings.end(); ++first) {
            for (auto second = first + 1; second != readings.end(); ++second) {
                if (Agrees(*first, *second)) return &*first;
            }
        }
        return nullptr;
    }

    /// Two that agree win, and one alone is believed; answers that disagree with no second are no time.
    Outcome Decide() const {
        Outcome outcome{.failures = failures, .repeated = repeated};
        const Reading* taken = Agreed();
        outcome.isConfirmed = taken != nullptr;
        if (!taken && readings.size() == 1) taken = &readings.front();
        for (const Reading& reading : readings) {
            if (!taken || !Agrees(reading, *taken)) outcome.leftOut.push_back(reading.server);
        }
        if (taken) outcome.unixMilliseconds = taken->unixMilliseconds;
        return outcome;
    }

    std::shared_ptr<const Options> options;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Reading> readings;
    std::vector<std::string> failures;
    std::vector<std::string> repeated;
    std::unordered_set<std::uint64_t> asked;  ///< The keys of the addresses claimed.
};

std::vector<std::string> NtpNetworkTime::PublicServers() {
    return {"time.cloudflare.com", "ntp.ntsc.ac.cn",   "ntp.nict.jp",     "time.nist.gov",
            "ptbtime1.ptb.de",     "ptbtime2.ptb.de",  "ntp.se",          "ntp.time.nl",
            "time.aws.com",        "time1.google.com", "time2.google.com"};
}

std::uint32_t NtpNetworkTime::LookUpHost(const std::string& host) {
    const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), nullptr, &wanted, &found)) {
        throw std::runtime_error(::gai_strerror(error));
    }
    const std::uint32_t address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(found);
    return address;
}

void NtpNetworkTime::Query(Callback done) {
    const auto race = std::make_shared<Race>(options);
    for (const std::string& server : options->listNTP) GetNetworkTimeAsync(server, race);
    std::thread([race, sender = Mailbox::Instance()->MakeAwaitedSender(), done]() mutable {
        sender.Post([outcome = race->Await(), done = std::move(done)] { outcome.Report(done); });
    }).detach();
}

void NtpNetworkTime::GetNetworkTimeAsync(const std::string& ntpServer,
                                         const std::shared_ptr<Race>& race) const {
    std::thread([ntpServer, race, options = options] {
        try {
            const sockaddr_in address = AddressOf(ntpServer, *options);
            if (!race->Claim(address, ntpServer)) return;
            const std::int64_t time = Ask(address, *options);
            if (time < options->floorUnixMilliseconds)
                throw std::runtime_error("the answer is older than this program");
            race->Answer(ntpServer, time);
        } catch (const std::exception& error) {
            race->Fail(ntpServer + ": " + error.what());
        }
    }).detach();
}

}  // namespace myriad
