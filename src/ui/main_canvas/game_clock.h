#pragma once

#include <cstdint>

#include "foundation/time/date_time.h"

namespace myriad {

/// The last network time plus the real seconds played since. The device's own clock is never trusted.
class GameClock {
public:
    DateTime NowTime() const { return netWorkTime.AddSeconds(timeGaming); }
    /// Whether the last answer carried a time.
    bool isNetworkTime() const { return netWorkTime != DateTime::MinValue(); }
    /// Whether any answer, valid or not, has arrived.
    bool IsAnswered() const { return againGameCount > 0; }
    /// Never after a failed answer, since a clock that is off counts no time.
    bool IsDueForQuery() const { return timeGaming >= kSecondsBetweenQueries; }

    void Set(DateTime answer) {
        netWorkTime = answer;
        timeGaming = 0;
        ++againGameCount;
    }
    void Advance(double realSeconds) {
        if (isNetworkTime()) timeGaming += realSeconds;
    }

private:
    static constexpr double kSecondsBetweenQueries = 30;

    DateTime netWorkTime;
    double timeGaming = 0;
    std::int64_t againGameCount = 0;
};

}  // namespace myriad
