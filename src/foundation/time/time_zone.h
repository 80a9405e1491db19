#pragma once

#include <cstdint>

#include "foundation/time/date_time.h"

namespace myriad {

/// The computer's time zone. The game counts time between instants and names days and times of day in this
/// zone, so a change of zone or season moves the names, never the instants.
class TimeZone {
public:
    /// Seconds east of UTC at that moment. With `isRereading`, as the zone stands now: a TZ or a system zone
    /// changed since the zone was last read shows. Without it, as last read, which costs no look at a file.
    static std::int64_t OffsetAt(std::int64_t unixMilliseconds, bool isRereading = true);
    /// The moment that a local time names. A time that the spring skips counts as if the change had not
    /// come yet; of the hour that autumn repeats, the first is taken.
    static std::int64_t UnixMillisecondsOf(DateTime local, bool isRereading = true);
};

}  // namespace myriad
