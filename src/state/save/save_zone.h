#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/time/date_time.h"

namespace myriad {

/// A change of the computer's zone, or of its season.
struct SaveZoneChange {
    Ticks time = 0;           ///< When it came, as the save's other local times.
    std::int64_t offset = 0;  ///< Seconds east of UTC of the zone before it.
};

/// The zone in which the save's local times are written, and the changes of it that a day counted before
/// them still needs: a day ends at the midnight after it in the zone in which it was counted, so a change of
/// zone neither makes a second day inside one day nor takes one away.
struct SaveZone {
    /// Seconds east of UTC. An older save lacks it, and is taken to be written in today's zone.
    std::optional<std::int64_t> offset;
    std::vector<SaveZoneChange> changes;  ///< Oldest first; only those of the last few days.

    /// Whether `now` begins a new day after the one counted at `counted` (0: never): it must fall on a later
    /// date, and after that day has ended. A clock that has gone back starts nothing.
    bool IsNewDay(DateTime now, Ticks counted) const;
    /// The midnight after `counted`, in the zone of that moment: with the computer's seasons when its zone
    /// named that moment as the save did, else at the offset that the save then had.
    DateTime DayEnd(DateTime counted) const;

private:
    /// The last answer of `DayEnd`, which the daily rules ask every frame.
    struct Known {
        Ticks counted = 0;
        std::int64_t offset = 0;
        std::size_t changes = 0;
        DateTime end;
    };
    mutable std::optional<Known> known;
};

}  // namespace myriad
