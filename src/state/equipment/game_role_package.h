#pragma once

#include "state/equipment/role_item.h"

namespace myriad {

/// The items that the player owns but does not wear, kept in step with their saved list.
class GameRolePackage {
public:
    explicit GameRolePackage(SaveGameRolePackage& saved) : saveGameRolePackage(saved) {}

    /// In package order.
    std::vector<RoleItemPtr> trees;

    /// Makes the items anew from the saved list.
    void Reload();
    /// The caller enforces the capacity.
    void AddRoleItem(RoleItemPtr item);
    /// Removes the item and gives its price, which the caller pays; 0 when it is not in the package.
    BigInteger SellRoleItem(RoleItemPtr item);
    void Sort();
    /// Closes empty places and rewrites the saved list from `trees`.
    void RefreshSavePackageData();
    /// Only locked items survive an evolution.
    void InitEvolution();

private:
    SaveGameRolePackage& saveGameRolePackage;
};

}  // namespace myriad
