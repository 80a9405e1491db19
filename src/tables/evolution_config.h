#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "tables/name_index.h"

namespace myriad {

/// Bonuses of the role tree. Values are per 10000 unless noted.
enum class emEvolutionRoleClass {
    ERC_Power_Percent = 0,
    ERC_Energy_Percent = 1,
    ERC_Run_Speed_Percent = 2,
    ERC_Attack_Speed_Percent = 3,
    ERC_Attack_Double_value = 4,
    ERC_Attack_Double_Percent = 5,
    ERC_Attack_CD_Time = 6,
    ERC_Map_Fire_Hurt = 10,
    ERC_Map_Forest_Hurt = 11,
    ERC_Map_Desert_Hurt = 12,
    ERC_Map_Ice_Hurt = 13,
    ERC_Brave_Attack = 20,
    ERC_Brave_Skill_Time = 21,
    ERC_Flower_Bullets = 30,  ///< A count.
    ERC_Flower_Skill = 31,
    ERC_Flower_Skill_Radius = 32,
    ERC_Robot_Skill_Radius = 40,
    ERC_Robot_Defence = 41,      ///< Damage taken, per 100.
    ERC_Hunter_Line_Count = 50,  ///< A count.
    ERC_Hunter_Robot_Power = 51,
    ERC_Role_Double_Power_Value = 100,  ///< A plain factor on critical hits.
};

/// Bonuses of the home tree. Values are plain counts unless noted.
enum class emEvolutionHomeClass {
    EHC_Shield_Percent = 0,  ///< Per 10000.
    EHC_Relife = 1,
    EHC_Boss_Hurt = 2,  ///< Per 10000.
    EHC_Count_People = 3,
    EHC_Quality_Role = 4,
    EHC_Game_Intensity = 5,
    EHC_Money_Offline = 6,          ///< Per 10000.
    EHC_Time_Offline = 7,           ///< Seconds.
    EHC_Role_Grow = 8,              ///< Has no effect.
    EHC_Monster_Box = 10,           ///< Has no effect.
    EHC_Monster_Box_time = 11,      ///< Has no effect.
    EHC_Monster_Drop_Percnet = 12,  ///< Per 10000.
    EHC_Honters_Amount = 13,
    EHC_Package_CountMax = 14,
    EHC_Home_Attack_Power = 20,    ///< Per 10000.
    EHC_Home_Attack_Radius_ = 21,  ///< Per 10000.
    EHC_Home_Attack_Begin_ = 22,   ///< Per 10000.
    ERC_Pet_Eggs_Counts = 30,
    ERC_Pet_Counts = 31,
    ERC_Equip_GroupB = 40,
    ERC_Fly_MapStart = 50,   ///< `int_value` levels per node level.
    ERC_Fly_LoadLevel = 60,  ///< Per 10000.
    ERC_Fly_Recovery = 70,   ///< Per 10000.
    ERC_Fly_JumpScore = 80,
    ERC_Fly_Auto = 90,
};

/// One level of a node that lists its prices.
struct ConfigBigValue {
    BigInteger txtValue;  ///< The price.
    int intValue = 0;     ///< The bonus.

    const BigInteger& BigValue() const { return txtValue; }
};

/// What the nodes of the two trees have in common.
struct ConfigEvolutionNode {
    std::string key;  ///< Also shown to the player.
    std::string icon;
    std::string Info;
    int int_value = 0;
    std::vector<int> int_value_array;  ///< The bonus at level 1, 2...; its length is the top level.
    int level_max = 0;                 ///< The top level without such a list; 0 for none.
    int price = 1;                     ///< Level n + 1 costs this plus `powPrice` ^ n.
    double powPrice = 2;
    bool CanDisable = false;  ///< The player may switch it off.
    bool isBigValue = false;  ///< Prices, bonuses and the top level come from `bigValues`.
    std::vector<ConfigBigValue> bigValues;

    int LevelMax() const;
    /// The step from a level, or the last one. Only for a node with `isBigValue`.
    const ConfigBigValue& BigValue(int level) const;
    /// The price of the first level.
    BigInteger Price() const;
    int ValueForLevel(int level) const;
};

struct ConfigEvolutionRole : ConfigEvolutionNode {
    emEvolutionRoleClass kind = emEvolutionRoleClass::ERC_Power_Percent;
};

struct ConfigEvolutionHome : ConfigEvolutionNode {
    emEvolutionHomeClass kind = emEvolutionHomeClass::EHC_Shield_Percent;
};

struct ConfigEvolutionTree {
    std::vector<ConfigEvolutionRole> treesRoles;
    std::vector<ConfigEvolutionHome> treesHome;
    NameIndex<ConfigEvolutionRole> mapRoles;
    NameIndex<ConfigEvolutionHome> mapHome;

    const ConfigEvolutionRole* findEvolutionRole(std::string_view key) const { return mapRoles.Find(key); }
    const ConfigEvolutionHome* findEvolutionHome(std::string_view key) const { return mapHome.Find(key); }
};

/// evolution.json
struct DescriptionEvolutionConfig {
    ConfigEvolutionTree configEvolution;

    void init();
};

}  // namespace myriad
