/*
 * Works out the top level, first price and bonus of a tree node from whichever of its two layouts
 * it uses, and indexes both trees by key.
 */
#include "tables/evolution_config.h"

#include "tables/row_access.h"

namespace myriad {

// A list sets the top level by its length, and `level_max` counts only when `int_value_array` is
// empty.
int ConfigEvolutionNode::LevelMax() const {
    if (isBigValue) return static_cast<int>(bigValues.size());
    return int_value_array.empty() ? level_max : static_cast<int>(int_value_array.size());
}

// The row is dereferenced unchecked, so `bigValues` must not be empty. A negative level reads the
// first row.
const ConfigBigValue& ConfigEvolutionNode::BigValue(int level) const {
    return *RowOrLast(bigValues, std::max(level, 0));
}

BigInteger ConfigEvolutionNode::Price() const {
    return isBigValue ? BigValue(0).BigValue() : BigInteger(price);
}

// Level 1 reads row 0. With `int_value_array` {100, 250}, level 2 gives 250 and so does level 5;
// an empty array gives 0.
int ConfigEvolutionNode::ValueForLevel(int level) const {
    if (level <= 0) return 0;
    if (isBigValue) return BigValue(level - 1).intValue;
    const int* value = RowOrLast(int_value_array, level - 1);
    return value ? *value : 0;
}

void DescriptionEvolutionConfig::init() {
    configEvolution.mapRoles.Rebuild(configEvolution.treesRoles, &ConfigEvolutionRole::key);
    configEvolution.mapHome.Rebuild(configEvolution.treesHome, &ConfigEvolutionHome::key);
}

}  // namespace myriad
