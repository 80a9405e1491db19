#include "foundation/time/time_zone.h"

#include <ctime>
#include <optional>

namespace myriad {

std::int64_t TimeZone::OffsetAt(std::int64_t unixMilliseconds, bool isRereading) {
    // localtime_r keeps the zone that it read first; tzset reads TZ, or the system's zone, again.
    if (isRereading) tzset();
    const std::time_t seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

std::int64_t TimeZone::UnixMillisecondsOf(DateTime local, bool isRereading) {
    if (isRereading) tzset();
    constexpr std::int64_t kDay = 86'400'000;
    const std::int64_t asIfUtc = local.ToUnixMilliseconds(0);
    // No zone changes twice within a day, so the offsets a day either side are the only ones that can name
    // it.
    const std::int64_t before = OffsetAt(asIfUtc - kDay, false);
    std::optional<std::int64_t> first;
    for (const std::int64_t offset : {before, OffsetAt(asIfUtc + kDay, false)}) {
        const std::int64_t moment = asIfUtc - offset * 1000;
        if (OffsetAt(moment, false) == offset && (!first || moment < *first)) first = moment;
    }
    return first.value_or(asIfUtc - before * 1000);
}

}  // namespace myriad
