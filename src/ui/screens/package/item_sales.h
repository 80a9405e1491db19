#pragma once

#include <vector>

#include "state/equipment/role_item.h"

namespace myriad {

struct Sale {
    int count = 0;
    BigInteger paid;  ///< Essence, with the recovery rate and the multiplier.
};

/// Sells those of the items that are in the package and unlocked.
Sale SellItems(std::vector<RoleItemPtr> items);
/// Sells every item of the package that the player's auto-sell switches match.
Sale SellAutoSellMatches();

}  // namespace myriad
