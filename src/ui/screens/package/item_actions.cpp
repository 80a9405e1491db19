/*
 * Applies the player's equipment actions to the global state. Upgrading, reforging and merging
 * check ownership and conditions first; wearing and taking off rely on the place or slot they
 * find. A change to the equipment is followed by Calculate, which has to come last so that the
 * team's values include it. Single and repeated upgrades share PayForAttempt, so both pay in the
 * same way.
 */
#include "ui/screens/package/item_actions.h"

#include "state/global_role.h"
#include "state/lookup.h"
#include "tables/package_config.h"

namespace myriad {
namespace {

bool IsInPackage(const RoleItemPtr& item) { return IndexOf(GameState().gameRolePackage.trees, item) >= 0; }

bool PayForAttempt(RoleItem& item) {
    // The price is taken while the item is unchanged and before the outcome is known. A result of
    // zero or less from UpgradeLevel means a failed attempt, and the essence is gone.
    GameState().AddScore(-item.UpgradeScore());
    if (item.UpgradeLevel() <= 0) return false;
    item.DoUpgradeLevel();
    return true;
}

}  // namespace

bool OwnsItem(const RoleItemPtr& item) {
    const auto wears = [&item](const RoleDataPtr& role) { return role->CheckIndexEquip(item) >= 0; };
    // The null test comes first, so an empty pointer is never looked up among slots that may be
    // empty themselves.
    return item && (std::ranges::any_of(GameState().listRoleData, wears) || IsInPackage(item));
}

bool EquipItem(RoleData& role, RoleItemPtr item) {
    GlobalRole& state = GameState();
    const int place = state.ReplacePackage(item, role.enumEquipIndex(item->indexRoleItem()));
    if (place < 0) return false;
    if (!role.LoadEquip(item)) {
        // The role refused the item after it had left the package, so it goes back to the place it
        // came from; otherwise it would be lost.
        state.PutPackageIndex(place, item);
        return false;
    }
    state.gameRolePackage.RefreshSavePackageData();
    state.Calculate();
    return true;
}

TakeOffResult TakeOffItem(RoleData& role, RoleItemPtr item) {
    const int slot = role.CheckIndexEquip(item);
    if (slot < 0) return TakeOffResult::kNotWorn;
    // Room is checked before the slot is emptied, so that the item has somewhere to go.
    if (GameState().CountFreePackages() <= 0) return TakeOffResult::kPackageFull;
    if (!role.TakeOff(slot)) return TakeOffResult::kSlotStuck;
    GameState().AddRoleItemEx(std::move(item), /*isNew=*/false, /*tip=*/false);
    GameState().Calculate();
    return TakeOffResult::kDone;
}

void SwitchEquipSet(RoleData& role) {
    GlobalRole& state = GameState();
    role.SwitchIndexEquip();
    if (state.dataSave.package.isSameTogetherSwitch) {
        // The others are set to this role's new index instead of each moving on by one, so a team
        // with differing sets ends up on the same one.
        for (const RoleDataPtr& other : state.listRoleData) other->SetSwitchIndexEquip(role.indexEquip());
    }
    state.Calculate();
}

bool CanAffordUpgrade(const RoleItem& item) {
    return item.CanUpgrade() && GameState().score() >= item.UpgradeScore();
}

UpgradeResult UpgradeItem(const RoleItemPtr& item) {
    if (!OwnsItem(item) || !CanAffordUpgrade(*item)) return UpgradeResult::kRefused;
    // A failed attempt changes only the essence, so Calculate is skipped.
    if (!PayForAttempt(*item)) return UpgradeResult::kFailed;
    GameState().Calculate();
    return UpgradeResult::kRaised;
}

int UpgradeItemToTop(const RoleItemPtr& item) {
    if (!OwnsItem(item)) return 0;
    int gained = 0;
    // Asked again before each attempt, as the essence shrinks every time and the level may have
    // risen. Five attempts with three successes return 3, and Calculate runs once at the end.
    while (CanAffordUpgrade(*item)) {
        if (PayForAttempt(*item)) ++gained;
    }
    if (gained > 0) GameState().Calculate();
    return gained;
}

BigInteger ReforgePrice(const RoleItem& item) {
    if (item.configToolItem == nullptr) return 0;
    // A priceClear of 100 gives 100 at clear = 0 and 2^3 * 100 = 800 at clear = 3. Negative counts
    // are treated as 0.
    return BigInteger::Pow(2, std::max(item.saveGameTool->clear, 0)) * item.configToolItem->priceClear;
}

bool CanReforge(const RoleItem& item) {
    return item.configToolItem != nullptr && !item.CanUpgrade() && item.Upgrade() == 0 &&
           GameState().score() >= ReforgePrice(item);
}

bool ReforgeItem(const RoleItemPtr& item) {
    if (!OwnsItem(item) || !CanReforge(*item)) return false;
    // The price depends on the item's clear count, so it is paid before the item is rebuilt.
    GameState().AddScore(-ReforgePrice(*item));
    item->NewBuildEntry();
    GameState().Calculate();
    return true;
}

bool CanMerge(const RoleItem& kept, const RoleItem& consumed) {
    // Comparing addresses keeps an item from being merged with itself, which would pass all the
    // other tests.
    return &kept != &consumed && kept.indexRoleItem() == consumed.indexRoleItem() &&
           kept.CompareLevel(consumed) == 0 && !kept.CanUpgrade() && !consumed.CanUpgrade();
}

bool MergeItems(const RoleItemPtr& kept, const RoleItemPtr& consumed) {
    // The kept item may be worn, but the consumed one must be in the package, because it is
    // removed from there below.
    if (!OwnsItem(kept) || !IsInPackage(consumed) || !CanMerge(*kept, *consumed)) return false;
    kept->Merge();
    // Serves only to remove the item: the price it returns is dropped here, while SellItems adds
    // it up.
    GameState().gameRolePackage.SellRoleItem(consumed);
    GameState().Calculate();
    return true;
}

}  // namespace myriad
