#pragma once

#include <functional>
#include <optional>

#include "engine/core/singleton.h"
#include "foundation/time/date_time.h"

namespace myriad {

/// The only clock that daily and timed rules trust. The program owns one of its kinds.
class NetworkTime : public Singleton<NetworkTime> {
public:
    using Callback = std::function<void(DateTime)>;

    virtual ~NetworkTime() = default;

    /// `done` runs in a later frame, on the main thread, with the first valid answer as a local time, or
    /// with DateTime::MinValue() when there is none.
    static void GetNetworkTimeAsyncPool(Callback done);

protected:
    NetworkTime() { BecomeInstance(); }

private:
    virtual void Query(Callback done) = 0;
};

/// For runs on virtual time: the first answer is `first`, and later ones have moved on with the game's
/// real time.
class FixedNetworkTime final : public NetworkTime {
public:
    /// With DateTime::MinValue() every query fails.
    explicit FixedNetworkTime(DateTime first) : start(first) {}

private:
    void Query(Callback done) override;

    DateTime start;
    std::optional<double> firstAskedAt;
};

}  // namespace myriad
