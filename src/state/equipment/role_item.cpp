/*
 * Joins a saved record to its catalogue row and derives the item's names, price, order and lock
 * state from the two. The row is looked up once, by name, when the item is made. Without a row the
 * getters fall back to 0, null or the bare name, so callers can treat such an item like the
 * others.
 */
#include "state/equipment/role_item.h"

#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

RoleItem::RoleItem(std::shared_ptr<SaveGameTool> saved)
    : saveGameTool(std::move(saved)),
      name(saveGameTool->name),
      configToolItem(ConfigDescription::configPackage().configTools.find(name)) {}

int RoleItem::quality() const { return configToolItem ? configToolItem->quality : 0; }

// An item without a row gets 0, the number of a weapon, so it sorts among the weapons, behind
// those of higher quality.
int RoleItem::indexRoleItem() const { return configToolItem ? static_cast<int>(configToolItem->kind) : 0; }

int RoleItem::Tier() const { return configToolItem ? configToolItem->level : 0; }

const ConfigQualityItem* RoleItem::QualityRow() const {
    return configToolItem ? ConfigDescription::configPackage().configQuality.GetQuality(quality()) : nullptr;
}

const ConfigEquipGroup* RoleItem::GetEquipGroup() const {
    return ConfigDescription::configPackage().configTools.findEquipGroup(keyEquipGroup());
}

std::string RoleItem::StringToolsClass() const {
    return configToolItem ? configToolItem->StringToolsClass() : "";
}

std::string RoleItem::BaseName() const {
    if (!configToolItem || Upgrade() < 1) return name;
    return Format("{0}+{1}", configToolItem->base_name, Upgrade() + kFirstMergeTier);
}

std::string RoleItem::GetName() const {
    return saveGameTool->level > 0 ? Format("{0}+{1}", name, saveGameTool->level) : name;
}

Color RoleItem::ColorQuality() const {
    const ConfigQualityItem* row = QualityRow();
    return row ? row->color : Color{};
}

BigInteger RoleItem::Price() const {
    const ConfigQualityItem* row = QualityRow();
    return row ? BigInteger(row->price) + saveGameTool->level : 0;
}

// Class rises, then quality and tier fall. Merges and upgrade levels play no part, so items that
// differ only in these compare as equal.
int RoleItem::CompareTo(const RoleItem& other) const {
    if (indexRoleItem() != other.indexRoleItem()) return indexRoleItem() - other.indexRoleItem();
    if (quality() != other.quality()) return other.quality() - quality();
    return other.Tier() - Tier();
}

int RoleItem::Compare(const RoleItem& other) const {
    switch (CompareMarkBase(&other)) {
        case EntryMark::kDifferent: return -1;
        case EntryMark::kBetter: return 1;
        default: return 0;
    }
}

int RoleItem::CompareLevel(const RoleItem& other) const {
    // Level is tier plus merges, so a tier 3 item merged once matches an unmerged one of tier 4.
    // Only this item's quality is tested here.
    return quality() >= kRainbowQuality && Level() >= kFirstMergeTier && Level() == other.Level() ? 0 : -1;
}

bool RoleItem::CanLock() const {
    const SaveGameRolePackage& package = GameState().dataSave.package;
    if (!package.isLockEquiptV) return false;
    // The settings run through the qualities, and on through the tiers of the highest one.
    const int threshold = kFirstLockQuality + package.LockQualityLevel;
    // Past the highest quality the threshold counts tiers: one that lies 2 above kRainbowQuality
    // locks rainbow items from tier 2 on, and no lower quality.
    if (quality() == kRainbowQuality) return kRainbowQuality + Tier() >= threshold;
    return quality() >= std::min(threshold, kRainbowQuality);
}

}  // namespace myriad
