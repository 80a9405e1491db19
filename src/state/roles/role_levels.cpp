/*
 * Caches the value and upgrade price of a role's levels and cuts the levels down for an evolution.
 * Each curve remembers the level it last worked for, so repeated calls at that level cost nothing.
 */
#include "state/roles/role_data.h"

#include <algorithm>
#include <utility>

#include "foundation/numbers/rate.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

const BigInteger& RoleData::LevelCurve::ValueAt(int level) {
    // The returned reference is to this cache, so a call with another level overwrites it.
    if (std::exchange(valuedLevel, level) != level) value = attributeValue.AttributePowValueLevel(level);
    return value;
}

void RoleData::LevelCurve::Price(int level, std::int64_t amount) {
    if (std::exchange(pricedLevel, level) == level) return;
    const int levelsLeft =
        std::max(ConfigDescription::configHome().configRoleData.power_level_max - level, 0);
    // At level 98 of 100, an amount of 5 counts 2 and sums the prices from 98 and 99; a negative
    // amount counts 0.
    count = static_cast<int>(std::clamp<std::int64_t>(amount, 0, levelsLeft));
    price = 0;
    for (int i = 0; i < count; ++i) price += attributeValue.NextPrice(level + i);
}

void RoleData::CalculatePrice(std::int64_t amount, bool must) {
    // Price compares the level alone, so a new amount must clear both marks or the old price would
    // stay.
    if (must || amount != lastAmount) {
        lastAmount = amount;
        powerLevels.pricedLevel = -1;
        energyLevels.pricedLevel = -1;
    }
    powerLevels.Price(PowerLevel(), amount);
    energyLevels.Price(EnergyLevel(), amount);
}

void RoleData::InitEvolution() {
    const int keptRate = std::max(GameState().bonus.nEvolutionFlyLoadLevel, 0);
    for (int* level : {&saveRoleBase->power_level, &saveRoleBase->energy_level, &saveRoleBase->agile_level}) {
        *level = ApplyRate(*level, keptRate);
    }
}

}  // namespace myriad
