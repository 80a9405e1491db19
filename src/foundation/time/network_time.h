#pragma once

#include <functional>
#include <optional>

#include "engine/core/singleton.h"
#include "foundation/time/date_time.h"

namespace myriad {

/// What one query of the time servers found.
struct NetworkAnswer {
    /// Milliseconds since 1970 UTC; nothing when no time can be believed.
    std::optional<std::int64_t> unixMilliseconds;
    /// At least two servers agree on it, or a tester gave it. A lone server is believed only while nothing
    /// better is known.
    bool isConfirmed = false;

    bool IsValid() const { return unixMilliseconds.has_value(); }
    /// In the computer's zone, for the log; DateTime::MinValue() without a time.
    DateTime LocalTime() const {
        return unixMilliseconds ? DateTime::FromUnixMilliseconds(*unixMilliseconds) : DateTime::MinValue();
    }
};

/// The only clock that daily and timed rules trust. The program owns one of its kinds.
class NetworkTime : public Singleton<NetworkTime> {
public:
    using Callback = std::function<void(NetworkAnswer)>;

    virtual ~NetworkTime() = default;

    /// `done` runs in a later frame, on the main thread, with the time that the servers agree on, or the one
    /// server that answered, or none.
    static void GetNetworkTimeAsyncPool(Callback done);

protected:
    NetworkTime() { BecomeInstance(); }

private:
    virtual void Query(Callback done) = 0;
};

/// For runs on virtual time: the first answer is `first`, a local time of the computer's zone, and later
/// ones have moved on with the game's real time. A tester's time is confirmed, whatever it says.
class FixedNetworkTime final : public NetworkTime {
public:
    /// With DateTime::MinValue() every query fails.
    explicit FixedNetworkTime(DateTime first);

private:
    void Query(Callback done) override;

    std::optional<std::int64_t> startUnixMilliseconds;
    std::optional<double> firstAskedAt;
};

}  // namespace myriad
