/*
 * Builds a weighted pool of the quality lists open at a level, then draws single items from it.
 * The bonuses are read once, in the constructor, so a pool kept while the team changes goes on
 * using the old weights.
 */
#include "state/equipment/drop_pool.h"

#include "foundation/numbers/rate.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

DropPool::DropPool(std::int64_t level) : level(level) {
    const DescriptionPackageConfig& package = ConfigDescription::configPackage();
    const auto& rows = package.onfigOutputPercent.trees;
    const auto& lists = package.configTools.listQuality;
    const DropWeights& bonuses = GameState().totals.WeaponPercent;
    // The bonuses belong to the last qualities: with 9 lists and 4 bonuses, lists 0 to 4 get none
    // and list 5 takes the first.
    const std::size_t firstWithBonus = lists.size() - bonuses.size();
    // The rows must be in rising order of `wave`, as the first one above the level ends the loop.
    for (std::size_t k = 0; k < std::min(rows.size(), lists.size()) && rows[k].wave <= level; ++k) {
        const int bonus = k >= firstWithBonus ? std::max(bonuses[k - firstWithBonus], 0) : 0;
        qualities.AddWeightItem(&lists[k], RaiseByRate(rows[k].order, bonus).ToInt());
    }
}

RoleItemPtr DropPool::Draw() const {
    const ConfigQualityTrees* quality = qualities.GetRandomWeightValue();
    const ConfigToolItem* base = quality != nullptr ? quality->RandomItem() : nullptr;
    if (base == nullptr) return nullptr;
    const ConfigToolItem* tier = base->RandomValueAD(level);
    return GameState().CreateRoleItem(tier != nullptr ? *tier : *base);
}

}  // namespace myriad
