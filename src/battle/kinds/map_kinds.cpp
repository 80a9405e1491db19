/*
 * Gives the battle the effect of its map kind. Begin has to run first: it fills the one optional
 * that matches the kind and reads the team's defence against it. The other methods test those
 * optionals, so on a map without a kind they change nothing, and the defence stays at 0.
 */
#include "battle/kinds/map_kinds.h"

#include "battle/battle_rules.h"
#include "battle/map/perfab_home_map.h"
#include "battle/map/perfab_map.h"
#include "battle/roles/perfab_home_role.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

constexpr std::int64_t kFirstLevelWithKind = 10;

}  // namespace

std::string MapKinds::Begin() {
    if (map.MapLevelNow < kFirstLevelWithKind) return "新手地图";
    const emKindMap kind = map.perfabMap->kindMap;
    if (kind == emKindMap::KM_None) return {};
    // The first level with a kind passes 0 and gets the base values of the configuration; level 25
    // passes 15.
    std::string description = BuildEffect(map.MapLevelNow - kFirstLevelWithKind);
    // The array has no entry for KM_None, which has already returned, so the kind with value 1
    // reads entry 0.
    reduceMapDefence = Bonus().aryEvolutionMapDefence[static_cast<int>(kind) - 1];
    if (reduceMapDefence > 0) description += Format(" 减伤{0}%", reduceMapDefence / 100);
    return description;
}

void MapKinds::UpdateBurn(float dt) {
    if (!mapFireAttribute) return;
    MapFireAttribute& fire = *mapFireAttribute;
    fire.time_mapfire += dt;
    // A time equal to the interval still waits. The reset drops any excess, so one call burns at
    // most once, however long the frame was.
    if (fire.time_mapfire <= fire.time_step_mapfire) return;
    fire.time_mapfire = 0;
    for (const Ref<PerfabHomeRole>& role : map.team.listHomeHomeRole) {
        if (!role->CanLook()) continue;
        role->AddRoleHP(-fire.bigMapfirePower);
        map.effects.AddEffectToMap(effectBurn, role->Position());
    }
}

void MapKinds::CountKill() const {
    if (mapFireAttribute) GameState().MissionMapFire(1);
    if (mapForestAttribute) GameState().MissionMapForest(1);
    if (mapDesertAttribute) GameState().MissionMapDesert(1);
    if (mapIceAttribute) GameState().MissionMapIce(1);
}

bool MapKinds::MapMonsterPower(BigInteger& power) const {
    const std::int64_t extra = mapIceAttribute ? mapIceAttribute->RandomValue() : 0;
    // Overwrites the caller's value, so a caller that needs the old power must keep a copy.
    if (extra > 0) power = RaiseByRate(power, extra);
    return extra > 0;
}

BigInteger MapKinds::translatePower(const BigInteger& change) const {
    if (change.Sign() >= 0) return change;
    // Losses are negative, so the smaller number is the bigger loss. With a defence of 2500, a
    // change of -200 becomes -150; with 10000 it would be 0, and the minimum makes it -1.
    return std::min(change - ApplyRate(change, reduceMapDefence), BigInteger(-1));
}

std::string MapKinds::BuildEffect(std::int64_t level) {
    const ConfigMap& table = MapTable();
    switch (map.perfabMap->kindMap) {
        // emplace returns the stored effect, so the description comes from the same numbers that
        // the fight uses.
        case emKindMap::KM_Fire: return mapFireAttribute.emplace(table.configMapFireData, level).toString();
        case emKindMap::KM_Forest:
            return mapForestAttribute.emplace(table.configMapForestData, level).toString();
        case emKindMap::KM_Desert:
            return mapDesertAttribute.emplace(table.configMapDesertData, level).toString();
        case emKindMap::KM_Ice: return mapIceAttribute.emplace(table.configMapIceData, level).toString();
        case emKindMap::KM_None: break;
    }
    return {};
}

}  // namespace myriad
