#include "sim/player/equipment.h"

#include <tuple>

#include "sim/sitting.h"
#include "state/global_role.h"
#include "ui/screens/package/item_actions.h"
#include "ui/screens/package/item_sales.h"

namespace myriad {
namespace {

using Items = std::vector<RoleItemPtr>;

/// An upgrade is tried while the essence would pay for it this many times.
constexpr int kThrift = 6;
/// A better item is worn once it is at most this many upgrades behind the one it replaces.
constexpr int kUpgradesBehind = 3;

auto Rank(const RoleItemPtr& item) {
    return item ? std::tuple(item->quality(), item->Upgrade(), item->Tier()) : std::tuple(-1, 0, 0);
}

bool IsMergeable(const RoleItem& item) { return item.CompareLevel(item) == 0; }

RoleData& WorstDressed(int kind) {
    const auto worn = [kind](const RoleDataPtr& role) { return Rank(role->enumEquipIndex(kind)); };
    return **std::ranges::min_element(GameState().listRoleData, {}, worn);
}

Items Worn(int kind) {
    Items items;
    for (const RoleDataPtr& role : GameState().listRoleData) {
        if (RoleItemPtr item = role->enumEquipIndex(kind)) items.push_back(std::move(item));
    }
    return items;
}

/// The package's items of a class, the best first.
Items Spares(int kind) {
    Items items = GameState().gameRolePackage.trees;
    std::erase_if(items, [kind](const RoleItemPtr& item) { return item->indexRoleItem() != kind; });
    std::ranges::stable_sort(items, std::greater(), Rank);
    return items;
}

bool TryUpgrade(Sitting& sitting, const RoleItemPtr& item) {
    if (!item->CanUpgrade() || GameState().score() < item->UpgradeScore() * kThrift) return false;
    UpgradeItem(item);
    sitting.log.NotePurchase();
    return true;
}

bool UpgradeTo(Sitting& sitting, const RoleItemPtr& item, int level) {
    while (item->saveGameTool->level < level) {
        if (!TryUpgrade(sitting, item)) return false;
    }
    return true;
}

void Merge(Sitting& sitting, const RoleItemPtr& kept, const RoleItemPtr& consumed) {
    while (TryUpgrade(sitting, kept) || TryUpgrade(sitting, consumed)) {
    }
    if (!CanMerge(*kept, *consumed)) return;
    for (const RoleDataPtr& role : GameState().listRoleData) TakeOffItem(*role, consumed);
    MergeItems(kept, consumed);
}

void MergeFirstPair(Sitting& sitting, int kind) {
    Items items = Worn(kind);
    std::ranges::copy(Spares(kind), std::back_inserter(items));
    std::ranges::stable_sort(items, std::greater(), Rank);
    for (auto kept = items.begin(); kept != items.end(); ++kept) {
        const auto twin = std::find_if(kept + 1, items.end(), [&](const RoleItemPtr& other) {
            return (*kept)->CompareLevel(*other) == 0;
        });
        if (twin != items.end()) return Merge(sitting, *kept, *twin);
    }
}

void WearTheBest(Sitting& sitting, int kind) {
    for (const RoleItemPtr& item : Spares(kind)) {
        RoleData& role = WorstDressed(kind);
        const RoleItemPtr worn = role.enumEquipIndex(kind);
        if (Rank(item) <= Rank(worn)) return;
        if (worn && !UpgradeTo(sitting, item, worn->saveGameTool->level - kUpgradesBehind)) return;
        EquipItem(role, item);
    }
}

/// What waits to be worn or merged is locked, and so is the best of the rest, for the next role to join.
void SellSurplus(int kind) {
    constexpr std::size_t kMostKept = 6;
    const auto worst = Rank(WorstDressed(kind).enumEquipIndex(kind));
    const Items spares = Spares(kind);
    for (std::size_t i = 0; i < spares.size(); ++i) {
        const bool isWanted = i == 0 || Rank(spares[i]) > worst || IsMergeable(*spares[i]);
        spares[i]->saveGameTool->isLock = isWanted && i < kMostKept;
    }
    SellItems(spares);
}

/// Without these switches a night's drops would fill the package, and the good ones be sold for want of room.
void SetAutoSell(int kind) {
    SaveSetting& setting = GameState().dataSave.saveSetting;
    setting.MigrateAutoSell();
    const RoleItemPtr worst = WorstDressed(kind).enumEquipIndex(kind);
    const int firstKept = !worst ? 0 : worst->quality() + std::min(worst->Level(), kFirstMergeTier - 1) + 1;
    auto& lines = setting.saveAutoSell.lstAutoSell;
    for (int line = 0; line < std::ssize(lines); ++line) lines[line].autoSell[kind] = line < firstKept;
}

void UpgradeEvenly(Sitting& sitting) {
    Items items;
    for (int kind = 0; kind < kEquipKinds; ++kind) std::ranges::copy(Worn(kind), std::back_inserter(items));
    const auto level = [](const RoleItemPtr& item) { return item->saveGameTool->level; };
    while (!items.empty() && TryUpgrade(sitting, *std::ranges::min_element(items, {}, level))) {
    }
}

}  // namespace

void TendEquipment(Sitting& sitting) {
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        MergeFirstPair(sitting, kind);
        WearTheBest(sitting, kind);
        SellSurplus(kind);
        SetAutoSell(kind);
    }
    UpgradeEvenly(sitting);
}

}  // namespace myriad
