#pragma once

#include <memory>

#include "state/save/save_game_attribute.h"

namespace myriad {

/// Weapon, clothes and accessory.
inline constexpr int kEquipKinds = 3;
inline constexpr int kEquipSets = 3;
inline constexpr int kEquipSlots = kEquipKinds * kEquipSets;
/// The highest quality, whose items come in tiers and can be merged.
inline constexpr int kRainbowQuality = 9;
inline constexpr int kFirstMergeTier = 5;

/// One piece of equipment, in the package or worn.
struct SaveGameTool {
    std::string name;
    int level = 0;    ///< The upgrade level.
    int upgrade = 0;  ///< Merges.
    bool isLock = false;
    SaveGameAttribute saveGameAttribute;
    std::vector<SaveGameAttributeExtends> listSaveGameAttribute;
    std::vector<std::string> listMemoryEntry;  ///< Entry keys drawn in advance for later upgrades.
    std::string keyEquipGroup;                 ///< Empty without a set.
    int clear = 0;                             ///< Reforges.

    /// Null past the end.
    const SaveGameAttributeExtends* IndexAttributeExtends(std::size_t idx) const {
        return idx < listSaveGameAttribute.size() ? &listSaveGameAttribute[idx] : nullptr;
    }
};

struct SaveGameRolePackage {
    bool isSameTogether = false;  ///< Empty slots of the other sets borrow from the first set.
    std::vector<std::shared_ptr<SaveGameTool>> trees;
    bool isSameTogetherSwitch = false;  ///< All roles switch sets with the captain.
    bool isLockEquiptV = false;         ///< New items lock from `LockQualityLevel` on.
    bool isLockEquiptQ = false;
    int LockQualityLevel = 0;
    int upgrademax = 0;  ///< The most merges that any item has had.
};

}  // namespace myriad
