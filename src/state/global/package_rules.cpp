/*
 * Decides what becomes of an item the player is offered: stored, sold automatically, sold because
 * the package is full, or lost. CreateRoleItem builds an item from its table row without storing
 * it, AddRoleItemQuick applies the rules and AddRoleItemEx does the storing. Sales end in
 * SellOffered, which pays in score through PayForSale. ItemOutcome tells the caller which path was
 * taken.
 */
#include "state/global_role.h"

#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

/// A new item may start with merges, but at least this many fewer than the best item has.
constexpr int kHeadStartGap = 3;

}  // namespace

int GlobalRole::CountFreePackages() const {
    // Can be negative if countPackage shrinks below what is already held, so test for <= 0 and not
    // for 0.
    return countPackage - static_cast<int>(gameRolePackage.trees.size());
}

RoleItemPtr GlobalRole::CreateRoleItem(const std::string& name) const {
    const ConfigToolItem* row = ConfigDescription::configPackage().configTools.find(name);
    return row ? CreateRoleItem(*row) : nullptr;
}

RoleItemPtr GlobalRole::CreateRoleItem(const ConfigToolItem& sender) const {
    auto tool = std::make_shared<SaveGameTool>();
    tool->name = sender.name;
    if (sender.attribute) tool->saveGameAttribute.AttributeValue(*sender.attribute);
    tool->keyEquipGroup = sender.RangeEquipGroup();
    // The second test keeps the upper bound of the draw at 1 or more. With a best of 10 merges the
    // bounds are 0 and 7; with a best of 3 the item starts without merges.
    if (sender.level >= kFirstMergeTier && dataSave.package.upgrademax > kHeadStartGap) {
        tool->upgrade = Random2Int::RandomLucky(0, dataSave.package.upgrademax - kHeadStartGap);
    }
    return std::make_shared<RoleItem>(std::move(tool));
}

ItemOutcome GlobalRole::AddRoleItemQuick(RoleItemPtr sender, const ItemOffer& offer) {
    // Asked before storing, so an item the player wants sold takes no slot and sells even when
    // there is room.
    if (offer.canSell && isAutoSell(*sender)) {
        SellOffered(*sender, offer, "自动出售[{0}],+{1}<sprite=1>");
        return {ItemOutcome::kSold};
    }
    // The notice that the package is full is held back when the item can be sold, because the sale
    // below shows its own toast. The pointer is copied, not moved, since it is still needed
    // afterwards.
    if (AddRoleItemEx(sender, offer.isNew, offer.tip && !offer.canSell))
        return {ItemOutcome::kStored, sender};
    if (!offer.canSell) return {ItemOutcome::kLost};
    SellOffered(*sender, offer, "背包已满，出售[{0}],+{1}<sprite=1>");
    return {ItemOutcome::kSold};
}

ItemOutcome GlobalRole::AddRoleItemQuick(const std::string& name, const ItemOffer& offer) {
    RoleItemPtr item = CreateRoleItem(name);
    return item ? AddRoleItemQuick(std::move(item), offer) : ItemOutcome{ItemOutcome::kUnknownName};
}

RoleItemPtr GlobalRole::AddRoleItemEx(RoleItemPtr item, bool isNew, bool tip) {
    if (CountFreePackages() <= 0) {
        if (tip) Host().PopText("装备栏已满");
        return nullptr;
    }
    // Recorded only once there is room, so an item that is turned away here does not count as
    // obtained.
    if (isNew && item->configToolItem) AddAchievementItem(*item->configToolItem);
    gameRolePackage.AddRoleItem(item);
    item->BuildEntry();
    return item;
}

RoleItemPtr GlobalRole::AddRoleItemEx(const std::string& name, bool tip) {
    RoleItemPtr item = CreateRoleItem(name);
    return item ? AddRoleItemEx(std::move(item), true, tip) : nullptr;
}

void GlobalRole::SellOffered(const RoleItem& item, const ItemOffer& offer, std::string_view toast) {
    // A caller with its own onSell takes over the whole sale: no score is paid, no achievement
    // recorded and no toast shown here.
    if (offer.onSell) {
        offer.onSell();
        return;
    }
    const BigInteger paid = PayForSale(item.Price());
    if (offer.isNew && item.configToolItem) AddAchievementItem(*item.configToolItem);
    if (offer.tip) Host().PopText(Format(toast, item.name, BigIntegerExtends::BToS(paid)));
}

BigInteger GlobalRole::SaleProceeds(const BigInteger& price) const {
    const int recovery = bonus.nEvolutionFlyRecovery;
    // The recovery rate is applied first and the sign-in multiplier afterwards. Without a recovery
    // bonus the full price is the base.
    return DoubleValueScore(recovery > 0 ? ApplyRate(price, recovery) : price);
}

BigInteger GlobalRole::PayForSale(const BigInteger& price) {
    const BigInteger paid = SaleProceeds(price);
    AddScore(paid, ScoreSource::kSale);
    return paid;
}

int GlobalRole::ReplacePackage(const RoleItemPtr& target, RoleItemPtr item) {
    // The position is looked up before writing and handed back, so the caller can tell which slot
    // was meant.
    const int index = IndexOf(gameRolePackage.trees, target);
    PutPackageIndex(index, std::move(item));
    return index;
}

void GlobalRole::PutPackageIndex(int idx, RoleItemPtr item) {
    // An index outside the package changes nothing and the item is not stored.
    if (HasIndex(gameRolePackage.trees, idx)) gameRolePackage.trees[idx] = std::move(item);
}

bool GlobalRole::isAutoSell(const RoleItem& item) const {
    // A locked item is never sold automatically, and neither is one without a table row.
    return !item.isLock() && item.configToolItem && isAutoSell(*item.configToolItem);
}

bool GlobalRole::isAutoSell(const ConfigToolItem& row) const {
    const SaveSetting& setting = dataSave.saveSetting;
    const int kind = static_cast<int>(row.kind);
    // Lines follow quality, but rainbow items are split further by level: a rainbow item of level
    // 2 is two lines past kRainbowQuality.
    const int line = row.quality + (row.quality == kRainbowQuality ? row.level : 0);
    // Once saveAutoSell has entries it decides alone. The older settings below are used only while
    // it is empty, and there either the kind or the line is enough to sell.
    if (!setting.saveAutoSell.lstAutoSell.empty()) return setting.saveAutoSell.IsAutoSell(kind, line);
    return setting.autoSellPos[kind] || (HasIndex(setting.autoSell, line) && setting.autoSell[line]);
}

}  // namespace myriad
