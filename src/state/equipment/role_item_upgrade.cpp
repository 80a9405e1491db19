/*
 * Handles upgrades, merges and reforges, and chooses the kinds of an item's extra entries.
 * BuildEntry draws these kinds ahead of time and saves their keys in a waiting list; every fifth
 * level takes the key at the front, and a fresh draw is made only when the list is empty.
 * UpgradeLevel merely rolls the dice, so after a success the caller must call DoUpgradeLevel to
 * raise the level.
 */
#include "state/equipment/role_item.h"

#include <utility>

#include "foundation/numbers/rate.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

/// An item with at least this many pools of its own draws all its entries from them.
constexpr std::size_t kFullAdvancedPools = 5;
/// A pool that has offered only taken groups this often is given up.
constexpr int kMaxDraws = 1000;

using Kinds = std::vector<const ConfigToolItemEntry*>;

const ConfigToolItemEntry* FindKind(const std::string& key) {
    return ConfigDescription::configPackage().configTools.findAttribute(key);
}

const ConfigItemLevel* StepFrom(int level) {
    return RowAt(ConfigDescription::configPackage().configUpgradeLevel.trees, level);
}

/// Draws a kind that shares no group with those `taken`; null when the pool gives none.
const ConfigToolItemEntry* DrawFreeKind(const ConfigQualityAttribute& pool, const Kinds& taken) {
    // Draws are random and can repeat, so without a limit a pool whose groups are all taken would
    // loop forever.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const ConfigToolItemEntry* kind = FindKind(pool.RandomKey());
        // A key without a kind ends the draw with null. A kind whose group is 0 or less clashes
        // with nothing and may come up more than once.
        if (!kind || kind->groupid <= 0) return kind;
        const auto sharesGroup = [kind](const auto* other) {
            return other && other->groupid == kind->groupid;
        };
        if (std::none_of(taken.begin(), taken.end(), sharesGroup)) return kind;
    }
    return nullptr;
}

}  // namespace

int RoleItem::countEntrys() const {
    const ConfigQualityItem* row = QualityRow();
    return row ? static_cast<int>(row->Pools(configToolItem->kind).size()) : 0;
}

// The row at index `level` describes the step up from that level, so the top level is the one
// without a row.
bool RoleItem::CanUpgrade() const { return StepFrom(saveGameTool->level) != nullptr; }

BigInteger RoleItem::UpgradeScore() const { return CanUpgrade() ? StepFrom(saveGameTool->level)->score : 0; }

int RoleItem::UpgradeLevel() const {
    if (!CanUpgrade()) return 0;
    return VTUtils::Random(StepFrom(saveGameTool->level)->percent, kRateOne) ? 1 : -1;
}

void RoleItem::DoUpgradeLevel() {
    if (!CanUpgrade()) return;
    const int level = ++saveGameTool->level;
    GameState().MissionEquiptUpgrade(name, 1);
    // Asks again because the level has just risen: this is true only on the step that reaches the
    // top.
    if (!CanUpgrade()) GameState().MissionEquiptUpgradeMax(name, 1);
    // Levels 5, 10 and 15 fill entries 0, 1 and 2. With 3 pools, level 20 would be a fourth entry,
    // so it grants none.
    if (level % kLevelsPerEntry != 0 || level / kLevelsPerEntry > countEntrys()) return;
    if (const ConfigToolItemEntry* kind = TakeEntryKind(level / kLevelsPerEntry - 1)) {
        saveGameTool->listSaveGameAttribute.emplace_back().AttributeValue(*kind);
    }
}

const ConfigToolItemEntry* RoleItem::TakeEntryKind(int index) {
    std::vector<std::string>& waiting = saveGameTool->listMemoryEntry;
    if (!waiting.empty()) {
        // A key that has left the catalogue is still used up, and that level then grants no entry.
        const ConfigToolItemEntry* kind = FindKind(waiting.front());
        waiting.erase(waiting.begin());
        return kind;
    }
    Kinds taken;
    for (const auto& entry : saveGameTool->listSaveGameAttribute) taken.push_back(entry.GetAttribute());
    const ConfigQualityAttribute* advanced = RowAt(configToolItem->treesQualityAttributeAD, index);
    // DoUpgradeLevel checks against countEntrys first, which is 0 without a catalogue or quality
    // row, so both rows exist here and `index` lies within the pools.
    return DrawFreeKind(advanced ? *advanced : QualityRow()->Pools(configToolItem->kind)[index], taken);
}

void RoleItem::Merge() {
    int& best = GameState().dataSave.package.upgrademax;
    best = std::max(best, ++saveGameTool->upgrade);
}

void RoleItem::CheckUpgrade() {
    // Trims once for each RoleItem object. An item without a row is left alone, since its count of
    // 0 would wipe its entries.
    if (!std::exchange(isCheckExist, false) || !configToolItem) return;
    auto& entries = saveGameTool->listSaveGameAttribute;
    if (std::ssize(entries) > countEntrys()) entries.resize(countEntrys());
}

void RoleItem::BuildEntry() {
    const ConfigQualityItem* row = QualityRow();
    if (!row || !saveGameTool->listMemoryEntry.empty()) return;
    const auto& advanced = configToolItem->treesQualityAttributeAD;
    Kinds chosen;
    // Five or more pools of its own replace those of the quality; with fewer, they are not used
    // here. A pool that gives no kind is skipped, so the waiting list can end up shorter than the
    // number of entries.
    for (const auto& pool :
         advanced.size() >= kFullAdvancedPools ? advanced : row->Pools(configToolItem->kind)) {
        if (const ConfigToolItemEntry* kind = DrawFreeKind(pool, chosen)) {
            chosen.push_back(kind);
            saveGameTool->listMemoryEntry.push_back(kind->key);
        }
    }
}

void RoleItem::NewBuildEntry() {
    if (!configToolItem) return;
    ++saveGameTool->clear;
    saveGameTool->level = 0;
    // Must be emptied before BuildEntry, which does nothing while any key is waiting.
    saveGameTool->listMemoryEntry.clear();
    saveGameTool->listSaveGameAttribute.clear();
    saveGameTool->keyEquipGroup = configToolItem->RangeEquipGroup();
    BuildEntry();
}

}  // namespace myriad
