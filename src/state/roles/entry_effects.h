#pragma once

#include "state/roles/role_attributes.h"

// What the entries of items, pets and sets add to a role's attributes. An entry of a kind that its source
// cannot have is logged and adds nothing.

namespace myriad {

class RoleItem;
struct ConfigToolItemEntry;
struct SaveCultivationPet;

/// The item's base entry and its extra entries.
void ApplyItem(RoleAttributes& role, const RoleItem& item);
/// The pet's own bonuses and its open entries.
void ApplyPet(RoleAttributes& role, const SaveCultivationPet& pet);
void ApplySetBonus(RoleAttributes& role, const ConfigToolItemEntry& entry);

}  // namespace myriad
