/*
 * Serves the rows of the pet game by place or by draw, and draws hatching times.
 */
#include "tables/cultivation_config.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/row_access.h"

namespace myriad {

std::int64_t ConfigPetCultivation::GetTimer() const {
    // Below 2 the only possible step is 0, so nothing is drawn.
    if (range_value < 2) return time_over;
    // With `time_over` 60, `range_value_base` 10 and `range_value` 3 the result is 60, 70 or 80.
    // The sum stops at the 64-bit limit instead of wrapping.
    return SaturatingAdd(time_over, range_value_base * RuleRandom().Range64(0, range_value));
}

const ConfigEntryOrder* ConfigPetCultivation::RandomKey() const { return DrawByOrder(listEntry); }

void ConfigGameCultivationConfig::init() {
    int index = 0;
    // `Index` is the pet's position, so it goes stale when `listPet` is reordered, until this runs
    // again.
    for (ConfigPetCultivation& pet : listPet) pet.Index = index++;
    mapPets.Rebuild(listPet, &ConfigPetCultivation::name);
}

const ConfigPetCultivation* ConfigGameCultivationConfig::IndexPet(int index) const {
    return RowAt(listPet, index);
}

const ConfigGameCultivationOutPut* ConfigGameCultivationConfig::GameCultivationAward(int level) const {
    return RowAt(aryGameCultivationOutPut, level);
}

const ConfigGameCultivationUpgrade* ConfigGameCultivationConfig::UpgradeNeed(int level) const {
    return RowAt(upgradeNeed, level);
}

const ConfigStringOrderValue* ConfigGameCultivationConfig::RandomKey() const {
    return DrawByOrder(aryCultivationCollections);
}

}  // namespace myriad
