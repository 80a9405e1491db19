/*
 * Keeps the save's local times valid when the computer's zone changes or its clock has run ahead.
 * Both repairs reach the daily stamps through one list of references into the save, so a daily
 * rule missing there gets neither.
 */
#include <algorithm>
#include <array>
#include <functional>

#include "state/save/data_save.h"

namespace myriad {
namespace {

constexpr int kZoneChangesKept = 3;  ///< Days; no day counted longer ago can still be running.

/// The day stamps of the daily rules: the rollover, sign-in, missions, offers, eggs and the explore board.
std::array<std::reference_wrapper<Ticks>, 6> DayStamps(DataSave& save) {
    return {save.saveAchievement.timeGameTick,
            save.saveGameBase.time_sign,
            save.saveMission.time,
            save.saveNewRole.time,
            save.saveSimGame.saveGameCultivation.pet_count_ad_time,
            save.saveSimGame.saveGameExplore.time};
}

void Shift(Ticks& time, Ticks by) {
    // Zero means that no time is set and must stay zero.
    if (time > 0) time = DateTime(time).AddTicks(by).ToTicks();
}

}  // namespace

void DataSave::FollowZone(std::int64_t offset, DateTime now) {
    // A save without a zone takes the current one, and no time moves.
    if (!zone.offset) zone.offset = offset;
    if (*zone.offset == offset) return;
    // From 28800 to 32400 seconds east, every time moves one hour later.
    const Ticks by = (offset - *zone.offset) * kTicksPerSecond;
    for (Ticks& stamp : DayStamps(*this)) Shift(stamp, by);
    for (Ticks* time : {&this->time, &timeBehind, &timeDevice, &saveSimGame.saveGameCultivation.time_money}) {
        Shift(*time, by);
    }
    for (const auto& egg : saveSimGame.saveGameCultivation.listCultivationPetEgg) Shift(egg->time, by);
    for (const auto& buff : saveBuffers.listBuffs) Shift(buff->time_over, by);
    for (SaveZoneChange& change : zone.changes) Shift(change.time, by);

    // Added after the shift because `now` is already in the new zone. It keeps the offset being
    // left, so `zone.offset` changes last.
    zone.changes.push_back({.time = now.ToTicks(), .offset = *zone.offset});
    const Ticks oldest = now.AddDays(-kZoneChangesKept).ToTicks();
    std::erase_if(zone.changes, [oldest](const SaveZoneChange& change) { return change.time < oldest; });
    zone.offset = offset;
}

void DataSave::HealDaysAhead(DateTime now, DateTime after) {
    for (Ticks& stamp : DayStamps(*this)) {
        // Dates are compared, so a later hour on the day of `after` stays.
        if (DateTime(stamp).Date() > after.Date()) stamp = now.ToTicks();
    }
}

}  // namespace myriad
