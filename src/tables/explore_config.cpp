/*
 * Indexes the squares and events of the dice board by key, and answers questions about its chests
 * and supply box.
 */
#include "tables/explore_config.h"

#include "tables/row_access.h"

namespace myriad {

void ConfigGameExploreConfig::init() {
    mapBlocks.Rebuild(trees, &ConfigGameExploreBlock::key);
    mapEvents.Rebuild(treesEvent, &ConfigGameExploreEvent::key);
}

// Compares whole keys one by one; an empty list bars no square.
bool ConfigGameExploreConfig::CheckSupplyBoxOut(std::string_view key) const {
    return std::ranges::find(supplyBoxOut, key) != supplyBoxOut.end();
}

const ConfigTreasureChest* ConfigGameExploreConfig::indexTreasureChest(int index) const {
    return RowAt(treesTreasureChest, index);
}

// An index outside the table gives a limit of 0, so callers need no null check.
std::int64_t ConfigGameExploreConfig::MaxTreasureChest(int index) const {
    const ConfigTreasureChest* chest = indexTreasureChest(index);
    return chest ? chest->maxCount : 0;
}

void DescriptionGameExploreConfig::init() {
    GameExploreConfig.init();
    GameCultivationConfig.init();
}

}  // namespace myriad
