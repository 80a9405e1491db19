/*
 * Builds the lookups of the package tables and makes weighted draws of tiers, sets and entry
 * kinds. `init` indexes the gift tables, then `ConfigTools::init` links tiers to their base items
 * and groups droppable base items by quality for `RandomItem`. The links are plain pointers into
 * the tables, so growing or moving a table means running `init` again.
 */
#include "tables/package_config.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

std::string DrawName(const std::vector<ConfigStringOrderValue>& rows) {
    const ConfigStringOrderValue* row = DrawByOrder(rows);
    return row ? row->name : std::string();
}

/// The highest unlocked tier gains a percent of weight per 100 levels, up to three times its own.
int RaisedWeight(const ConfigToolItem& tier, std::int64_t mapLevel) {
    // Only whole hundreds count, one percent each: at level 750 a tier with `levelAdvance` 500 and
    // `order` 10000 gets 2 percent and weighs 10200. The cap of 200 is met 20000 levels above the
    // tier's own.
    const std::int64_t percent =
        std::min<std::int64_t>(SaturatingSubtract(mapLevel, tier.levelAdvance) / 100, 200);
    return SaturateToInt(tier.order + percent * tier.order / 100);
}

void Register(ConfigTools& tools, ConfigToolItem& item, int tier, const ConfigToolItem* parent) {
    item.level = tier;
    item.parent = parent;
    item.attribute = tools.findAttribute(item.baseAttribute);
    // Cleared so that a second `init` does not double the list. An unknown key still adds a null
    // below, which keeps positions equal to those in `extendsAttribute`.
    item.listAttribute.clear();
    for (const std::string& key : item.extendsAttribute)
        item.listAttribute.push_back(tools.findAttribute(key));
    tools.mapItem.Add(item.name, item);
}

}  // namespace

std::string ConfigQualityAttribute::RandomKey() const { return DrawName(listEntry); }

const std::vector<ConfigQualityAttribute>& ConfigQualityItem::Pools(emToolsClass kind) const {
    if (kind == emToolsClass::TC_Weapon) return treesQualityAttributeA;
    return kind == emToolsClass::TC_Clothes ? treesQualityAttributeB : treesQualityAttributeC;
}

const ConfigQualityItem* ConfigQuality::GetQuality(int quality) const { return RowAt(trees, quality); }

const ConfigToolItem* ConfigToolItem::RandomValueAD(std::int64_t mapLevel) const {
    // The search ends at the first locked tier, so a tier placed after it stays out even if its
    // own level is reached.
    const auto locked =
        std::ranges::find_if(trees, [&](const ConfigToolItem& tier) { return tier.levelAdvance > mapLevel; });
    if (locked == trees.begin()) return nullptr;

    RandomWeightHelper<const ConfigToolItem*> pool;
    pool.AddWeightItem(this, order);
    for (auto tier = trees.begin(); tier != locked; ++tier) {
        pool.AddWeightItem(&*tier, tier + 1 == locked ? RaisedWeight(*tier, mapLevel) : tier->order);
    }
    const ConfigToolItem* drawn = pool.GetRandomWeightValue();
    // Only the base item can fail this level test, since the tiers in the pool have passed it.
    return drawn && drawn->levelAdvance <= mapLevel ? drawn : nullptr;
}

std::string ConfigToolItem::RangeEquipGroup() const { return DrawName(treesEquipGroupOrder); }

std::string ConfigToolItem::IndexStringToolsClass(int index) {
    constexpr const char* kNames[] = {"武器", "服装", "配饰"};
    return index >= 0 && index < std::ssize(kNames) ? kNames[index] : "";
}

const ConfigToolItem* ConfigQualityTrees::RandomItem() const {
    const auto* drawn = DrawEvenly(listTools);
    return drawn ? *drawn : nullptr;
}

void ConfigTools::init() {
    mapEquipGroup.Rebuild(treesEquipGroup, &ConfigEquipGroup::name);
    // Has to come before the loop, since `Register` looks attributes up in this index.
    mapAttribute.Rebuild(treesAttribute, &ConfigToolItemEntry::key);
    mapItem.Clear();
    listQuality = {};
    for (ConfigToolItem& item : trees) {
        Register(*this, item, 0, nullptr);
        // The test item itself is indexed by now, but its tiers are not.
        if (item.isTest) continue;
        if (item.quality >= 0 && item.quality < kQualityCount)
            listQuality[item.quality].listTools.push_back(&item);
        int level = 0;
        for (ConfigToolItem& tier : item.trees) Register(*this, tier, ++level, &item);
    }
}

const ConfigEquipGroup* ConfigTools::findEquipGroup(std::string_view name) const {
    return name.empty() ? nullptr : mapEquipGroup.Find(name);
}

void DescriptionPackageConfig::init() {
    configGiftCode.mapGiftcode.Rebuild(configGiftCode.trees, &ConfigGiftCodeOne::name);
    configGiftCode.mapGifts.Rebuild(configGiftCode.treeGifts, &ConfigGift::key);
    configTools.init();
}

}  // namespace myriad
