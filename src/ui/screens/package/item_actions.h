#pragma once

#include "state/roles/role_data.h"

// What the player does to one piece of equipment. Each action pays, recomputes the team, and changes nothing
// when it is refused, as it is for an item that the player no longer owns.

namespace myriad {

/// Whether the item is in the package or worn by a role of the team.
bool OwnsItem(const RoleItemPtr& item);

/// Wears an item of the package in the role's active set; what was worn there takes its place.
bool EquipItem(RoleData& role, RoleItemPtr item);

enum class TakeOffResult { kDone, kNotWorn, kPackageFull, kSlotStuck };
TakeOffResult TakeOffItem(RoleData& role, RoleItemPtr item);

/// Moves the role on to its next set, and the whole team with it when the player has asked for that.
void SwitchEquipSet(RoleData& role);

/// Whether the item is below the top level and the essence covers one attempt.
bool CanAffordUpgrade(const RoleItem& item);

enum class UpgradeResult { kRefused, kFailed, kRaised };
/// One attempt, which is paid even when it fails.
UpgradeResult UpgradeItem(const RoleItemPtr& item);
/// Attempts until the top level is reached or the essence runs out. Returns the levels gained.
int UpgradeItemToTop(const RoleItemPtr& item);

/// Essence; it doubles with every reforge of the item.
BigInteger ReforgePrice(const RoleItem& item);
/// Whether the item is at the top level, was never merged, and the essence covers the price.
bool CanReforge(const RoleItem& item);
bool ReforgeItem(const RoleItemPtr& item);

/// Whether the two are a pair of one class and level, and both are at the top upgrade level.
bool CanMerge(const RoleItem& kept, const RoleItem& consumed);
/// `consumed` must be in the package, and leaves it unpaid.
bool MergeItems(const RoleItemPtr& kept, const RoleItemPtr& consumed);

}  // namespace myriad
