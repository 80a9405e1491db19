#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/time.h"
#include "foundation/time/device_clock.h"
#include "foundation/time/network_time.h"

namespace myriad {

/// The last network time taken, moved on by the machine's clock, which counts its sleep. The device's own
/// time of day is never trusted, and once the run has a time no lone answer can make it jump. It counts an
/// instant; the time of day that it reads is that instant in the zone that it was last given.
class GameClock {
public:
    /// The most that lone servers may move the running clock, all their answers together, since servers last
    /// agreed on it or it started.
    static constexpr double kMostDrift = 60;

    DateTime NowTime() const {
        return isNetworkTime() ? DateTime::FromUnixMilliseconds(Instant(), zoneOffset) : DateTime::MinValue();
    }
    /// The computer's own clock, in the zone that `NowTime` reads.
    DateTime DeviceTime() const {
        return DateTime::FromUnixMilliseconds(DeviceClock::UnixMilliseconds(), zoneOffset);
    }
    /// Milliseconds since 1970 UTC; only while `isNetworkTime`.
    std::int64_t Instant() const { return netWorkTime.value_or(0) + std::llround(timeGaming * 1000); }
    /// Seconds east of UTC of the zone that `NowTime` reads.
    std::int64_t ZoneOffset() const { return zoneOffset; }
    void SetZoneOffset(std::int64_t seconds) { zoneOffset = seconds; }
    /// Whether an answer has been taken. Once one has, the clock runs for the rest of the run.
    bool isNetworkTime() const { return netWorkTime.has_value(); }
    /// Whether servers that agree set the clock; a lone server's small steps since leave it so.
    bool IsConfirmed() const { return isConfirmed; }
    /// Whether any answer, valid or not, has arrived.
    bool IsAnswered() const { return againGameCount > 0; }
    bool IsAsking() const { return isAsking; }
    /// Once enough has been played since the last answer, whatever it said.
    bool IsDueForQuery() const { return sinceAnswer >= kSecondsBetweenQueries; }

    void Ask() { isAsking = true; }
    /// Takes a time when none is known yet, when two servers agree on it, or when it keeps the running clock
    /// within `kMostDrift` of where it would be without lone answers; says whether it did. A failed answer,
    /// and a lone server that would move the clock further, leave it as it was.
    bool Set(const NetworkAnswer& answer) {
        isAsking = false;
        sinceAnswer = 0;
        ++againGameCount;
        if (!answer.IsValid()) return false;
        const double shift = isNetworkTime() ? (*answer.unixMilliseconds - Instant()) / 1000.0 : 0;
        if (answer.isConfirmed || !isNetworkTime()) {
            loneShift = 0;
            isConfirmed = answer.isConfirmed;
        } else if (std::abs(loneShift + shift) <= kMostDrift) {
            loneShift += shift;
        } else {
            return false;
        }
        netWorkTime = answer.unixMilliseconds;
        timeGaming = 0;
        answeredFrame = Time::FrameCount();
        return true;
    }
    /// `clockSeconds` have passed on the machine's clock. An answer comes at the start of a frame, so the
    /// time of that frame passed before it, and the answer already holds it: after a sleep, it would count
    /// twice.
    void Advance(double clockSeconds) {
        sinceAnswer += clockSeconds;
        if (isNetworkTime() && Time::FrameCount() != answeredFrame) timeGaming += clockSeconds;
    }

private:
    static constexpr double kSecondsBetweenQueries = 30;

    std::optional<std::int64_t> netWorkTime;  ///< Of the last answer taken.
    double timeGaming = 0;                    ///< Since the last answer taken.
    double sinceAnswer = 0;                   ///< Since the last answer of any kind.
    double loneShift = 0;  ///< Seconds that lone answers have moved the clock since it was last confirmed.
    std::int64_t zoneOffset = 0;
    std::int64_t againGameCount = 0;
    std::int64_t answeredFrame = -1;  ///< When the last answer was taken.
    bool isAsking = false;
    bool isConfirmed = false;
};

}  // namespace myriad
