#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/build_time.h"
#include "foundation/time/network_time.h"

namespace myriad {

/// Asks all its time servers at once, each on a thread of its own, and takes a time that two of them agree
/// on, however fast a third that disagrees has answered. A lone server is believed only when no other has
/// answered by the deadline. A server listed twice, or under two names, is asked and counted once. Nothing
/// ever waits for those threads, so a name look-up that hangs holds up neither the answer nor the program's
/// exit.
class NtpNetworkTime final : public NetworkTime {
public:
    struct Options {
        /// Each is "host" or "host:port".
        std::vector<std::string> listNTP = PublicServers();
        int timeoutMilliseconds = 2000;   ///< For one server's answer.
        int deadlineMilliseconds = 2900;  ///< For the whole query, name look-ups included.
        /// Two answers agree when they are at most this far apart, the moments they came in allowed for.
        int agreementMilliseconds = 5000;
        /// An answer earlier than this, in milliseconds since 1970, is refused as that server's failure.
        std::int64_t floorUnixMilliseconds = BuildUnixMilliseconds();
        /// A host's IPv4 address in network byte order. Blocks; throws when there is none.
        std::function<std::uint32_t(const std::string& host)> lookUp = LookUpHost;
    };

    explicit NtpNetworkTime(Options given) : options(std::make_shared<const Options>(std::move(given))) {}

    static std::vector<std::string> PublicServers();
    static std::uint32_t LookUpHost(const std::string& host);

private:
    struct Race;

    void Query(Callback done) override;
    void GetNetworkTimeAsync(const std::string& ntpServer, const std::shared_ptr<Race>& race) const;

    std::shared_ptr<const Options> options;  ///< Shared with threads that may outlive this object.
};

}  // namespace myriad
