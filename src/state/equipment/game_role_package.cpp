/*
 * Keeps two lists in the same order: the live items and their saved records. Each item shares its
 * record with the saved list, so a change inside a record needs no copying, but adding, removing
 * or reordering items must reach both lists.
 */
#include "state/equipment/game_role_package.h"

#include <algorithm>

namespace myriad {

void GameRolePackage::Reload() {
    trees.clear();
    for (const auto& tool : saveGameRolePackage.trees) trees.push_back(std::make_shared<RoleItem>(tool));
}

void GameRolePackage::AddRoleItem(RoleItemPtr item) {
    saveGameRolePackage.trees.push_back(item->saveGameTool);
    trees.push_back(std::move(item));
}

BigInteger GameRolePackage::SellRoleItem(RoleItemPtr item) {
    // A second sale of the same item finds nothing to erase and yields 0, so it is not paid for
    // twice.
    if (!item || std::erase(trees, item) == 0) return 0;
    std::erase(saveGameRolePackage.trees, item->saveGameTool);
    return item->Price();
}

void GameRolePackage::Sort() {
    std::erase(trees, nullptr);
    // Stable, so items that compare as equal keep their places.
    std::stable_sort(trees.begin(), trees.end(),
                     [](const RoleItemPtr& a, const RoleItemPtr& b) { return a->CompareTo(*b) < 0; });
    RefreshSavePackageData();
}

void GameRolePackage::RefreshSavePackageData() {
    std::erase(trees, nullptr);
    saveGameRolePackage.trees.clear();
    for (const RoleItemPtr& item : trees) saveGameRolePackage.trees.push_back(item->saveGameTool);
}

void GameRolePackage::InitEvolution() {
    std::erase_if(trees, [](const RoleItemPtr& item) { return item && !item->isLock(); });
    RefreshSavePackageData();
}

}  // namespace myriad
