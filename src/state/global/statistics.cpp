/*
 * Keeps the counters that achievements read. Item and damage counts go into the saved achievement
 * record, while roles by star level and by character are counted in two runtime maps, where a key
 * that was never counted reads as 0.
 */
#include "state/global_role.h"

#include "state/lookup.h"
#include "tables/package_config.h"

namespace myriad {

void GlobalRole::AddTouchAttackPower(const BigInteger& power) {
    // Damage arrives negative, so a change of -50 raises the total by 50.
    dataSave.saveAchievement.attackTotal -= power;
}

void GlobalRole::AddAchievementItem(const ConfigToolItem& configToolItem) {
    AddTotalEquipsQuality(configToolItem.quality);
    ++dataSave.saveAchievement.TotalEquips;
}

void GlobalRole::AddTotalEquipsQuality(int qulity) {
    auto& counts = dataSave.saveAchievement.TotalEquipsQuality;
    // A quality outside the table is skipped, yet AddAchievementItem still raises TotalEquips for
    // that item.
    if (HasIndex(counts, qulity)) ++counts[qulity];
}

std::int64_t GlobalRole::GetTotalEquipsQuality(int qulity) const {
    const auto& counts = dataSave.saveAchievement.TotalEquipsQuality;
    return HasIndex(counts, qulity) ? counts[qulity] : 0;
}

void GlobalRole::AddRoleQualityAmount(int v) { ++mapRoleQualityAmount[v]; }

void GlobalRole::AddRoleCharacterAmount(int v) { ++mapRoleCharacterAmount[v]; }

std::int64_t GlobalRole::GetRoleQualityAmount(int v) const { return ValueOrDefault(mapRoleQualityAmount, v); }

std::int64_t GlobalRole::GetRoleCharacterAmount(int v) const {
    return ValueOrDefault(mapRoleCharacterAmount, v);
}

}  // namespace myriad
