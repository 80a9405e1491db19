/*
 * Advances the player's missions when something happens in the game. Each public method names one
 * mission kind and, where rows can ask for a particular boss, item or dice, a filter for it.
 * Advance does the shared work: it walks the saved missions and raises the progress of those that
 * match. One event can advance several missions at once.
 */
#include "state/global_role.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/mission_config.h"

namespace myriad {
namespace {

using enum emMissionKind;

/// Adds `v` to the open missions of that kind whose row `passes`.
template <class Filter>
void Advance(SaveMission& missions, emMissionKind kind, int v, Filter passes) {
    for (const auto& mission : missions.listMissions) {
        const ConfigMissionItem* row = mission->configMissionItem();
        // Skips missions without a table row, of another kind or already complete, before the
        // filter is asked.
        if (!row || row->kind != kind || mission->value >= row->int_value || !passes(*row)) continue;
        // Progress stops at the target: 8 of 10 plus 5 gives 10.
        mission->value = std::min(SaturatingAdd(mission->value, v), row->int_value);
    }
}

// For kinds where the mission kind alone decides.
bool Any(const ConfigMissionItem&) { return true; }

auto Named(const std::string& name) {
    // A row with an empty txt_value accepts every name. The lambda refers to the caller's string,
    // so it must be used while that string is alive, as in the direct calls to Advance below.
    return [&name](const ConfigMissionItem& row) { return row.txt_value.empty() || row.txt_value == name; };
}

auto OfKind(int kind) {
    // A row with int_valueA of 0 or less accepts every kind; otherwise the number has to match
    // exactly.
    return [kind](const ConfigMissionItem& row) { return row.int_valueA <= 0 || row.int_valueA == kind; };
}

}  // namespace

void GlobalRole::MissionMapFire(int v) { Advance(dataSave.saveMission, MK_Map_Fire_Killers, v, Any); }

void GlobalRole::MissionMapForest(int v) { Advance(dataSave.saveMission, MK_Map_Forest_Killers, v, Any); }

void GlobalRole::MissionMapDesert(int v) { Advance(dataSave.saveMission, MK_Map_Desert_Killers, v, Any); }

void GlobalRole::MissionMapIce(int v) { Advance(dataSave.saveMission, MK_Map_Ice_Killers, v, Any); }

void GlobalRole::MissionMapBoss(const std::string& name, int v) {
    Advance(dataSave.saveMission, MK_Map_Boss_Killers, v, Named(name));
}

void GlobalRole::MissionDices(int kindDice, int v) {
    Advance(dataSave.saveMission, MK_Map_Dices, v, OfKind(kindDice));
}

void GlobalRole::MissionGameBoxs(int kind, int v) {
    Advance(dataSave.saveMission, MK_Map_GameBoxs, v, OfKind(kind));
}

void GlobalRole::MissionEquiptUpgrade(const std::string& name, int v) {
    Advance(dataSave.saveMission, MK_Map_Equipt_Upgrades, v, Named(name));
}

void GlobalRole::MissionEquiptUpgradeMax(const std::string& name, int v) {
    Advance(dataSave.saveMission, MK_Map_Equipt_UpgradeMax, v, Named(name));
}

void GlobalRole::MissionEggs(const std::string& name, int v) {
    Advance(dataSave.saveMission, MK_Map_Eggs_Get, v, Named(name));
}

// Has no name to match, so each open mission of this kind moves by v.
void GlobalRole::MissionEvolution(int v) { Advance(dataSave.saveMission, MK_Map_Evolution_Counts, v, Any); }

}  // namespace myriad
