#pragma once

#include <cstdint>

#include "foundation/time/date_time.h"

namespace myriad {

/// The last good network time plus the real seconds played since. The device's own clock is never trusted.
class GameClock {
public:
    DateTime NowTime() const { return netWorkTime.AddSeconds(timeGaming); }
    /// Whether a server has answered with a time. Once one has, the clock runs for the rest of the run.
    bool isNetworkTime() const { return netWorkTime != DateTime::MinValue(); }
    /// Whether any answer, valid or not, has arrived.
    bool IsAnswered() const { return againGameCount > 0; }
    bool IsAsking() const { return isAsking; }
    /// Once enough has been played since the last answer, good or failed.
    bool IsDueForQuery() const { return sinceAnswer >= kSecondsBetweenQueries; }

    void Ask() { isAsking = true; }
    /// A failed answer, `DateTime::MinValue()`, leaves a running clock as it was.
    void Set(DateTime answer) {
        isAsking = false;
        sinceAnswer = 0;
        ++againGameCount;
        if (answer == DateTime::MinValue()) return;
        netWorkTime = answer;
        timeGaming = 0;
    }
    void Advance(double realSeconds) {
        sinceAnswer += realSeconds;
        if (isNetworkTime()) timeGaming += realSeconds;
    }

private:
    static constexpr double kSecondsBetweenQueries = 30;

    DateTime netWorkTime;
    double timeGaming = 0;   ///< Since the last good answer.
    double sinceAnswer = 0;  ///< Since the last answer of any kind.
    std::int64_t againGameCount = 0;
    bool isAsking = false;
};

}  // namespace myriad
