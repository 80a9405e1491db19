/*
 * Sells items out of the package one by one but pays for them in a single sum. Auto-sell merely
 * picks the items and hands them to the same function, so locked ones stay there too.
 */
#include "ui/screens/package/item_sales.h"

#include "state/global_role.h"
#include "state/lookup.h"

namespace myriad {

Sale SellItems(std::vector<RoleItemPtr> items) {
    GameRolePackage& package = GameState().gameRolePackage;
    Sale sale;
    BigInteger price;
    for (const RoleItemPtr& item : items) {
        // Looked up anew for each item, so one that is listed twice is sold once.
        if (item->isLock() || IndexOf(package.trees, item) < 0) continue;
        price += package.SellRoleItem(item);
        ++sale.count;
    }
    if (price > 0) sale.paid = GameState().PayForSale(price);
    return sale;
}

Sale SellAutoSellMatches() {
    // A copy, because the filter and the sale must not alter the package's own list while it is
    // being walked.
    std::vector<RoleItemPtr> matches = GameState().gameRolePackage.trees;
    std::erase_if(matches, [](const RoleItemPtr& item) { return !GameState().isAutoSell(*item); });
    return SellItems(std::move(matches));
}

}  // namespace myriad
