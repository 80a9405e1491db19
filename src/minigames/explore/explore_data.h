#pragma once

#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

/// Coins that fly to the counter for any sum.
inline constexpr int kCoinsPerPrize = 20;

inline const ConfigGameExploreConfig& ExploreTable() {
    return ConfigDescription::configGameExplore().GameExploreConfig;
}

inline SaveGameExplore& ExploreSave() { return GameState().saveGameExplore(); }

/// Pays `money` times the global money multiplier, and returns the product.
inline BigInteger PayExploreMoney(const BigInteger& money) {
    const BigInteger paid = GameState().MoneyReward(money);
    GameState().AddMoney(paid);
    return paid;
}

}  // namespace myriad
