#pragma once

#include <string>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "foundation/random/random_values.h"

namespace myriad {

/// What an entry of an item, a set or a pet does. The numbers are saved. Values are per 10000 unless
/// noted; e0, e1 and f0 are the entry's additional values.
enum class emToolsAttribute {
    TC_None = 0,
    TC_add_power_percent = 1,
    TC_add_energy_percent = 2,
    TC_add_power_value = 4,          ///< A flat amount.
    TC_add_energy_value = 5,         ///< A flat amount.
    TC_restore_energy_percent = 13,  ///< With chance e0, a hit heals this share of its damage.
    TC_restore_energy_time = 14,     ///< Heals every f0 seconds.
    TC_double_percent = 40,          ///< Critical chance.
    TC_double_value = 41,            ///< Critical damage.
    TC_speed_excavate = 50,          ///< Attack speed.
    TC_speed_move = 60,
    TC_full_aglie = 80,           ///< Chance to kill a monster below half life outright.
    TC_double_value_first = 100,  ///< The first strike on a monster is critical, and this much stronger.
    TC_dope = 110,                ///< Power.
    TC_agile_x_speed = 140,       ///< Stamina, at the cost of e0 walking speed.
    TC_attack_power_add = 150,    ///< e1 power every e0 attacks, up to the value.
    TC_JumpMap = 300,             ///< Skips one level.
    TC_MoneyMore = 301,           ///< Has no effect.
    TC_JumpMapNew = 302,          ///< Skips this many levels.
    TC_AbsorbHP = 303,
    TC_IntervalDouble = 304,  ///< Every n-th attack is critical.
    TC_IncreaseCure = 305,
    TC_DefensePercent = 306,
    TC_DefensePerfect = 307,  ///< Chance to block.
    TC_SkillTime = 308,
    TC_ReAttaked = 309,     ///< Damage reflected.
    TC_DropPercentA = 400,  ///< A to D: drop weight of equipment qualities 6 to 9.
    TC_DropPercentB = 401,
    TC_DropPercentC = 402,
    TC_DropPercentD = 403,
    TC_MAX = 404,
};

/// An entry's value, fixed or random.
struct ConfigAttribute {
    BaseIntValue value;       ///< Used first when it has a range.
    int int_value = 0;        ///< The value, or the least of a draw.
    int int_value_max = 0;    ///< The most of a draw; 0 for no draw.
    int decimalPlaces = 0;    ///< This many last digits of a draw become 0.
    BigInteger string_value;  ///< The unit of flat amounts.
    std::vector<int> int_value_extend;
    std::vector<float> float_value_extend;

    /// A fresh draw.
    int GetValue() const;
    /// `string_value`, or 1 in place of 0.
    BigInteger bigValue() const;
    BigInteger bigValueBase() const;
    bool isEmpty() const { return int_value == 0 && int_value_max == 0; }
};

/// What a pet's entry has gained at one level.
struct ConfigValueEntry {
    int intValue = 0;
    BigInteger textBigValue;

    const BigInteger& bigValue() const { return textBigValue; }
};

/// One entry kind of the catalogue.
struct ConfigToolItemEntry {
    std::string key;
    emToolsAttribute toolsAttribute = emToolsAttribute::TC_None;
    ConfigAttribute configAttribute;
    int groupid = 0;                  ///< An item never has two entries of one group; 0 for no group.
    int quality = 0;                  ///< Above 0 for a rare entry.
    int upgrade_level = 0;            ///< Added to the value by each upgrade of the item.
    BigInteger string_upgrade_level;  ///< The stamina that a flat extra entry gives.
    std::string string_add_head;      ///< Put before the description on an upgraded item.
    std::vector<ConfigValueEntry> aryValueEntry;

    /// A fresh draw.
    int AttributeValue() const { return configAttribute.GetValue(); }
    int intValue() const { return configAttribute.int_value; }
    BigInteger bigValue() const { return configAttribute.bigValue(); }
    const BigInteger& big_upgrade_level() const { return string_upgrade_level; }
    /// 0 beyond `aryValueEntry`.
    int IntValueEntry(int index) const;
    /// 0 beyond `aryValueEntry`.
    BigInteger bigValueEntry(int index) const;
    /// The description at the base value.
    std::string FormatDescribe() const;
};

}  // namespace myriad
