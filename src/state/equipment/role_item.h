#pragma once

#include "engine/math/color.h"
#include "state/save/save_game_tool.h"

namespace myriad {

struct ConfigEquipGroup;
struct ConfigQualityItem;
struct ConfigToolItem;

/// One piece of equipment: its saved record joined to its catalogue row.
class RoleItem {
public:
    /// An extra entry is gained every this many upgrade levels.
    static constexpr int kLevelsPerEntry = 5;
    /// The quality from which the lowest setting of the automatic lock locks.
    static constexpr int kFirstLockQuality = 8;

    explicit RoleItem(std::shared_ptr<SaveGameTool> saved);

    const std::shared_ptr<SaveGameTool> saveGameTool;
    const std::string name;
    /// Null when the name has left the catalogue. Such an item is kept, but has no quality, class or price.
    const ConfigToolItem* const configToolItem;

    int quality() const;
    /// The item's class: 0 weapon, 1 clothes, 2 accessory.
    int indexRoleItem() const;
    bool isLock() const { return saveGameTool->isLock; }
    /// The number of merges.
    int Upgrade() const { return saveGameTool->upgrade; }
    /// The catalogue row's tier.
    int Tier() const;
    /// Tier plus merges. The upgrade level is `saveGameTool->level`.
    int Level() const { return Tier() + Upgrade(); }
    const std::string& keyEquipGroup() const { return saveGameTool->keyEquipGroup; }
    /// Null without a set.
    const ConfigEquipGroup* GetEquipGroup() const;
    std::string StringToolsClass() const;
    /// The name with its merges.
    std::string BaseName() const;
    /// The name with its upgrade level.
    std::string GetName() const;
    Color ColorQuality() const;
    /// Essence, before the bonuses of `GlobalRole::PayForSale`.
    BigInteger Price() const;
    /// The most extra entries that the item can hold.
    int countEntrys() const;

    /// Package order; negative when this item comes first.
    int CompareTo(const RoleItem& other) const;
    /// 1 when this item is the better one, 0 when it is not, -1 when their base entries differ in kind: the
    /// verdict of `CompareMarkBase`.
    int Compare(const RoleItem& other) const;
    /// 0 when `other` can be merged into this item, else -1.
    int CompareLevel(const RoleItem& other) const;

    /// Whether the player's automatic lock covers the item.
    bool CanLock() const;
    void CheckLock() { saveGameTool->isLock = CanLock(); }

    bool CanUpgrade() const;
    /// The essence that one attempt costs; 0 at the top.
    BigInteger UpgradeScore() const;
    /// Rolls one attempt and changes nothing: 1 success, -1 failure, 0 at the top.
    int UpgradeLevel() const;
    /// Raises the upgrade level; every fifth one grants an entry.
    void DoUpgradeLevel();
    /// Counts one merge, and the package's best merge count with it. The caller removes the other item.
    void Merge();
    /// Drops the entries that exceed `countEntrys`, once.
    void CheckUpgrade();
    /// Draws the kinds of all future entries in advance, unless some are waiting already.
    void BuildEntry();
    /// The reforge: upgrade level 0, a new set and new entries.
    void NewBuildEntry();

    /// An entry's value at the item's levels: for percentages, and for flat values.
    BigInteger PercentForLevelBase(const SaveGameAttribute& entry) const;
    BigInteger ValueForLevelBase(const SaveGameAttribute& entry) const;
    std::string FormatDescribeBase() const;
    std::string FormatDescribe(const SaveGameAttribute& entry) const;
    std::string FormatDescribeExtends(int idx) const;
    /// The values that the lines of the base entry and of an extra entry show; 0 for an entry that the item
    /// lacks.
    BigInteger ShownValueBase() const;
    BigInteger ShownValueExtends(int idx) const;
    /// The marks of the compare panel: how each line of this item fares against the same line of `other`,
    /// which may be null for the base line. The base line's mark is the verdict on the whole item: the
    /// package grid marks a spare as better than the worn item exactly when its card does.
    EntryMark CompareMarkBase(const RoleItem* other) const;
    std::string CompareStringBase(const RoleItem* other) const { return MarkText(CompareMarkBase(other)); }
    std::string CompareStringExtends(int idx, const RoleItem& other) const;

private:
    const ConfigQualityItem* QualityRow() const;
    /// The kind of the extra entry at `index`: the next one drawn in advance, else a fresh draw. May be null.
    const ConfigToolItemEntry* TakeEntryKind(int index);
    BigInteger ShownValue(const SaveGameAttribute& entry) const;
    std::string Describe(const SaveGameAttribute& entry, const BigInteger& shown,
                         const std::string& extension) const;

    bool isCheckExist = true;
};

using RoleItemPtr = std::shared_ptr<RoleItem>;

}  // namespace myriad
