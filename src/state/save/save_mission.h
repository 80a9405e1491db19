#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"

namespace myriad {

struct ConfigMissionAward;
struct ConfigMissionDay;
struct ConfigMissionItem;

struct SaveMissionItem {
    std::string name;
    int value = 0;         ///< Progress; it stops at the row's target.
    bool isAward = false;  ///< Its award was taken.

    /// A load drops the missions without a row, so this is not null in a running game.
    const ConfigMissionItem* configMissionItem() const;
    const ConfigMissionAward* configMissionAward() const;
    bool isComplete() const;
};

/// The daily missions. Their progress comes in through `GlobalRole`.
struct SaveMission {
    Ticks time = 0;  ///< Of the last draw; the caller of `loadMission` sets it.
    int load = 0;
    int days = 0;          ///< The current mission day, counted from 0.
    bool isAward = false;  ///< The day's award was taken.
    std::vector<std::shared_ptr<SaveMissionItem>> listMissions;
    int count = 0;    ///< Refreshes on the list's day.
    int countAD = 0;  ///< Videos on that day.

    /// Wraps `days` past the last row. Null when the table has no days.
    const ConfigMissionDay* nowMissionDay();
    /// The day's awards, one a line, with fragments as in `ConfigMissionAward::AwardToString`.
    std::string MissionToString(std::int64_t chipFactor = 1);
    int countComplete() const;
    int countReward() const;
    /// False for an empty list.
    bool isComplete() const;
    /// Draws a new list: for the next mission day, when this one's award was taken.
    void loadMission();
};

}  // namespace myriad
