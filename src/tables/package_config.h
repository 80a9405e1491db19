#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "tables/name_index.h"
#include "tables/table_rows.h"
#include "tables/tool_entry.h"

namespace myriad {

/// The pool from which one extra entry of an item is drawn.
struct ConfigQualityAttribute {
    std::vector<ConfigEntryOrder> listEntry;

    /// The key of a drawn entry kind; empty when there is none.
    std::string RandomKey() const;
};

enum class emToolsClass { TC_Weapon, TC_Clothes, TC_Tool };

/// One equipment quality. An item gains an entry from its next pool at every fifth upgrade.
struct ConfigQualityItem {
    Color color;
    std::int64_t price = 0;                                      ///< Essence for selling an item.
    std::vector<ConfigQualityAttribute> treesQualityAttributeA;  ///< Weapons.
    std::vector<ConfigQualityAttribute> treesQualityAttributeB;  ///< Clothes.
    std::vector<ConfigQualityAttribute> treesQualityAttributeC;  ///< Accessories.

    const std::vector<ConfigQualityAttribute>& Pools(emToolsClass kind) const;
};

struct ConfigQuality {
    std::vector<ConfigQualityItem> trees;  ///< By quality.

    const ConfigQualityItem* GetQuality(int quality) const;
};

struct ConfigOutputPercentItem {
    int wave = 0;  ///< First level at which the quality drops.
    int order = 0;
};

struct ConfigOutputPercent {
    std::vector<ConfigOutputPercentItem> trees;  ///< By quality.
};

/// A base item, or one of its advanced tiers.
struct ConfigToolItem {
    std::string name;       ///< Key, also shown to the player.
    std::string base_name;  ///< Shown once the item has been merged.
    std::string icon;
    emToolsClass kind = emToolsClass::TC_Weapon;
    int quality = 0;
    bool isTest = false;        ///< Can be found by name, but never drops.
    std::string baseAttribute;  ///< Key of the base entry kind.
    std::vector<std::string> extendsAttribute;
    std::vector<ConfigEquipGroupOrder> treesEquipGroupOrder;      ///< The sets that it may belong to.
    std::int64_t priceClear = 10000;                              ///< Essence for a reforge.
    int order = 10000;                                            ///< Weight among an item and its tiers.
    int levelAdvance = 0;                                         ///< First level at which a tier drops.
    std::vector<ConfigQualityAttribute> treesQualityAttributeAD;  ///< Replace the quality's pools.
    std::vector<ConfigToolItem> trees;                            ///< The tiers, in unlocking order.

    // Set by `init`.
    int level = 0;  ///< The tier; 0 for a base item.
    const ConfigToolItem* parent = nullptr;
    const ConfigToolItemEntry* attribute = nullptr;
    std::vector<const ConfigToolItemEntry*> listAttribute;  ///< Null for an unknown key.

    /// Draws among this base item and the tiers unlocked at a level; null while none is unlocked.
    const ConfigToolItem* RandomValueAD(std::int64_t mapLevel) const;
    /// Draws the set of a new item; empty when it has none.
    std::string RangeEquipGroup() const;
    std::string StringToolsClass() const { return IndexStringToolsClass(static_cast<int>(kind)); }
    static std::string IndexStringToolsClass(int index);
};

/// The base items of one quality that can drop.
struct ConfigQualityTrees {
    std::vector<const ConfigToolItem*> listTools;

    const ConfigToolItem* RandomItem() const;
};

/// An equipment set.
struct ConfigEquipGroup {
    std::string name;
    std::string flag;  ///< The mark on its items.
    std::string info;
    ConfigToolItemEntry entryTwo;    ///< For wearing two items.
    ConfigToolItemEntry entryThree;  ///< For wearing three.

    bool isEntryTwo() const { return !entryTwo.key.empty(); }
    bool isEntryThree() const { return !entryThree.key.empty(); }
};

/// The catalogue of entry kinds, items and sets.
struct ConfigTools {
    static constexpr int kQualityCount = 10;

    std::vector<ConfigToolItemEntry> treesAttribute;
    std::vector<ConfigToolItem> trees;
    std::vector<ConfigEquipGroup> treesEquipGroup;

    // Set by `init`.
    std::array<ConfigQualityTrees, kQualityCount> listQuality;
    NameIndex<ConfigToolItem> mapItem;
    NameIndex<ConfigToolItemEntry> mapAttribute;
    NameIndex<ConfigEquipGroup> mapEquipGroup;

    void init();
    /// A base item or a tier.
    const ConfigToolItem* find(std::string_view name) const { return mapItem.Find(name); }
    const ConfigToolItemEntry* findAttribute(std::string_view key) const { return mapAttribute.Find(key); }
    const ConfigEquipGroup* findEquipGroup(std::string_view name) const;
};

struct ConfigItemLevel {
    int percent = 0;         ///< Chance of success, per 10000.
    std::int64_t score = 0;  ///< Essence for one try.
};

struct ConfigUpgradeLevel {
    std::vector<ConfigItemLevel> trees;  ///< Row n is the step from upgrade level n.
};

enum class KindGift {
    KG_Money,       ///< `txt_value` money.
    KG_Score,       ///< `value` essence.
    KG_WeaponOne,   ///< One of the items of `name`.
    KG_ADFree,      ///< Rewards need no video.
    KG_Role,        ///< One of the kinds of `name`, of grade `value` and star level `value2`.
    KG_Collection,  ///< `value` chips of the card `txt_value`.
    KG_Evolution,   ///< `value` evolution points, pictured by `txt_value`.
    KG_ADDices,     ///< `value` golden dice.
    KG_PetEggs,     ///< An egg of the pet `txt_value`.
};

struct ConfigGift {
    std::string key;
    KindGift kind = KindGift::KG_Money;
    std::int64_t value = 0;
    std::int64_t value2 = 0;
    std::string txt_value;
    std::string icon;
    std::vector<std::string> name;
};

struct ConfigGiftCodeOne {
    std::string name;
    std::vector<std::string> gifts;  ///< Keys of `treeGifts`.
};

struct ConfigGiftCode {
    std::vector<ConfigGiftCodeOne> trees;
    std::vector<ConfigGift> treeGifts;
    NameIndex<ConfigGiftCodeOne> mapGiftcode;
    NameIndex<ConfigGift> mapGifts;

    const ConfigGiftCodeOne* findCode(std::string_view name) const { return mapGiftcode.Find(name); }
    const ConfigGift* findGift(std::string_view key) const { return mapGifts.Find(key); }
};

/// package.json
struct DescriptionPackageConfig {
    ConfigQuality configQuality;
    ConfigTools configTools;
    ConfigOutputPercent onfigOutputPercent;
    ConfigUpgradeLevel configUpgradeLevel;
    ConfigGiftCode configGiftCode;

    void init();
};

}  // namespace myriad
