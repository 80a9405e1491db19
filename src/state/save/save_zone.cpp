#include "state/save/save_zone.h"

namespace myriad {

bool SaveZone::IsNewDay(DateTime now, Ticks counted) const {
    if (counted <= 0) return true;
    const DateTime day(counted);
    return now.Date() > day.Date() && now >= DayEnd(day);
}

DateTime SaveZone::DayEnd(DateTime counted) const {
    std::int64_t countedIn = offset.value_or(0);
    for (const SaveZoneChange& change : changes) {
        if (counted.ToTicks() < change.time) {
            countedIn = change.offset;
            break;
        }
    }
    // From the save's zone to the one in which the day was counted, and back.
    const Ticks toCounted = (countedIn - offset.value_or(0)) * kTicksPerSecond;
    return counted.AddTicks(toCounted).Date().AddDays(1).AddTicks(-toCounted);
}

}  // namespace myriad
