/*
 * Finds the midnight that ends a counted day in the zone it was counted in, then writes that
 * moment at the save's present offset so it compares directly with `now`.
 */
#include "state/save/save_zone.h"

#include "foundation/time/time_zone.h"

namespace myriad {

bool SaveZone::IsNewDay(DateTime now, Ticks counted) const {
    if (counted <= 0) return true;
    const DateTime day(counted);
    return now.Date() > day.Date() && now >= DayEnd(day);
}

DateTime SaveZone::DayEnd(DateTime counted) const {
    const std::int64_t written = offset.value_or(0);
    if (known && known->counted == counted.ToTicks() && known->offset == written &&
        known->changes == changes.size()) {
        return known->end;
    }
    std::int64_t countedIn = written;
    // Each change holds the offset before it, so the first one later than `counted` gives the
    // offset then in force; with none later, the present offset holds.
    for (const SaveZoneChange& change : changes) {
        if (counted.ToTicks() < change.time) {
            countedIn = change.offset;
            break;
        }
    }
    const std::int64_t moment = counted.ToUnixMilliseconds(written);
    const DateTime midnight = DateTime::FromUnixMilliseconds(moment, countedIn).Date().AddDays(1);
    // The same zone in another season ends the day at its own midnight, which the season may have moved.
    const bool isSameZone = TimeZone::OffsetAt(moment, false) == countedIn;
    const std::int64_t end =
        isSameZone ? TimeZone::UnixMillisecondsOf(midnight, false) : midnight.ToUnixMilliseconds(countedIn);
    // Counted at offset 28800 with 0 written now, the day's end reads 16:00 of the same date,
    // which is why `IsNewDay` also compares dates.
    known = Known{counted.ToTicks(), written, changes.size(), DateTime::FromUnixMilliseconds(end, written)};
    return known->end;
}

}  // namespace myriad
