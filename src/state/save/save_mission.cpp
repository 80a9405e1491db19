/*
 * Draws the daily missions and answers how far they have come. A mission stores its name and
 * progress, while its target and award come from the table row found by that name. `loadMission`
 * builds the list for the current day, and `days` moves on only if the previous day's award was
 * taken.
 */
#include "state/save/save_mission.h"

#include "state/lookup.h"
#include "tables/config_description.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

/// A place on the list stays empty after this many draws of missions that are taken.
constexpr int kMaxDraws = 1000;

const ConfigMission& MissionTable() { return ConfigDescription::configCollection().configMission; }

// Draws again while the key is already on the list. A row with a key of 0 or less is exempt and
// may repeat, and an empty draw is returned at once.
const ConfigMissionItem* DrawMission(const std::vector<int>& takenKeys) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const ConfigMissionItem* row = MissionTable().RandomMission();
        if (!row || row->key <= 0 || IndexOf(takenKeys, row->key) < 0) return row;
    }
    return nullptr;
}

}  // namespace

const ConfigMissionItem* SaveMissionItem::configMissionItem() const {
    return MissionTable().findMission(name);
}

const ConfigMissionAward* SaveMissionItem::configMissionAward() const {
    const ConfigMissionItem* row = configMissionItem();
    return row ? row->configMissionAward() : nullptr;
}

// A mission whose row is not found never counts as complete.
bool SaveMissionItem::isComplete() const {
    const ConfigMissionItem* row = configMissionItem();
    return row && value >= row->int_value;
}

// Not const, because an index outside the table is set back to 0 and stays so in the save.
const ConfigMissionDay* SaveMission::nowMissionDay() {
    if (!HasIndex(MissionTable().treeMissinDay, days)) days = 0;
    return RowAt(MissionTable().treeMissinDay, days);
}

std::string SaveMission::MissionToString(std::int64_t chipFactor) {
    const ConfigMissionDay* day = nowMissionDay();
    return day ? day->MissionDayToString(chipFactor) : "";
}

int SaveMission::countComplete() const {
    return static_cast<int>(std::ranges::count_if(listMissions, &SaveMissionItem::isComplete));
}

int SaveMission::countReward() const {
    return static_cast<int>(std::ranges::count_if(listMissions, &SaveMissionItem::isAward));
}

bool SaveMission::isComplete() const {
    return !listMissions.empty() && countComplete() == std::ssize(listMissions);
}

void SaveMission::loadMission() {
    listMissions.clear();
    // The flag must be read before it is cleared, and the day must advance before `nowMissionDay`
    // wraps it. On the last of 7 days, 6 becomes 7 and then 0.
    if (isAward) ++days;
    isAward = false;
    const ConfigMissionDay* day = nowMissionDay();
    if (!day) return;
    std::vector<int> takenKeys;
    for (int i = 0; i < day->counts; ++i) {
        const ConfigMissionItem* row = DrawMission(takenKeys);
        // A failed draw is skipped, so the list can be shorter than the day's count.
        if (!row) continue;
        takenKeys.push_back(row->key);
        listMissions.push_back(std::make_shared<SaveMissionItem>(SaveMissionItem{.name = row->name}));
    }
}

}  // namespace myriad
