#pragma once

#include <array>
#include <cstdint>

#include "foundation/numbers/big_integer.h"

// Values are per 10000 unless their comment gives another unit.

namespace myriad {

/// The sums of the active timed buffs; 0 without one.
struct BuffBonus {
    std::int64_t gBufferMoneyX = 0;        ///< Money rewards grow by this many times themselves.
    std::int64_t gBufferDropPercentX = 0;  ///< Factor of the drop chance.
    std::int64_t gBufferAttackX = 0;       ///< Factor of the roles' attack.
    std::int64_t gBufferSpeedMonster = 0;
    std::int64_t gBufferSpeedPlayer = 0;  ///< Above 0 it allows the top game speed and automatic dice.
};

/// What the collection cards and their groups grant.
struct CollectionBonus {
    BigInteger bigCollectionPower;
    BigInteger bigCollectionEnergy;
    BigInteger bigCollectionMoney;
    std::int64_t nCollectionDoubleValue = 0;
    std::int64_t nCollectionJump = 0;  ///< Levels.
};

/// What the role tree grants.
struct RoleTreeBonus {
    BigInteger bigEvolutionPower;
    BigInteger bigEvolutionEnergy;
    BigInteger bigEvolutionDoublePowerValue;  ///< Base of the critical multiplier.
    int nEvolutionRunSpeed = 0;
    int nEvolutionAttackSpeed = 0;
    int nEvolutionRoleAttackDoubleValue = 0;
    int nEvolutionRoleAttackDoublePercent = 0;
    int nEvolutionRoleAttackCDTime = 0;
    std::array<int, 5> aryEvolutionMapDefence{};  ///< Fire, forest, desert, ice; the fifth stays 0.
    int nEvolutionBraveAttackAdd = 0;
    float fEvolutionBraveSkillTime = 0;     ///< Seconds.
    int nEvolutionFlowerBulletDivides = 0;  ///< Bullets.
    int nEvolutionFlowerSkill = 0;
    float fEvolutionFlowerSkillRadius = 0;  ///< World units.
    float fEvolutionRobotSkillRadius = 0;   ///< World units.
    int nEvolutionRobotDefence = 0;         ///< Damage taken, per 100.
    int nEvolutionHunterLineCouns = 0;      ///< Monsters pierced.
    int nEvolutionHunteRobotPower = 0;
};

/// What the home tree grants.
struct HomeTreeBonus {
    int nEvolutionShieldHP = 0;
    int nEvolutionRelife = 0;  ///< Revivals in each level.
    int nEvolutionBossHurt = 0;
    int nEvolutionTeams = 0;          ///< Team places.
    int nEvolutionRoleLevel = 0;      ///< Stars.
    int nEvolutionGameIntensity = 0;  ///< Factor of monster money and evolution points; 0 without the node.
    int nEvolutionOfflinePercent = 0;
    int nEvolutionOfflineTime = 0;  ///< Seconds.
    int nEvolutionRoleGrow = 0;     ///< Quality grades.
    int nEvolutionDropPercent = 0;
    int nEvolutionHontersAmount = 0;  ///< Headhunter candidates.
    int nEvolutionPackageCount = 0;   ///< Package places.
    int nEvolutionHomeAttakPower = 0;
    int nEvolutionHomeAttakRadius = 0;
    int nLevelEvolutionHomeAttakRadius = 0;  ///< That node's level.
    int nEvolutionHomeAttakBegin = 0;
    int nLevelEvolutionHomeAttakBegin = 0;  ///< That node's level.
    int nEvolutionPetEggsCount = 0;         ///< Incubation slots.
    int nEvolutionPetCount = 0;             ///< Pet places.
    int nEvolutionEquipGroupB = 0;          ///< Number of equipment sets.
    int nEvolutionFlyStartMap = 0;          ///< The level at which a new run starts.
    int nEvolutionFlyLoadLevel = 0;         ///< Share of the attribute levels that an evolution keeps.
    int nEvolutionFlyRecovery = 0;          ///< Rate of the sale price; 0 leaves it as it is.
    int nEvolutionFlyJumpScore = 0;         ///< Essence for each level jumped.
    int nEvolutionFlyAuto = 0;              ///< The level at which the game may evolve by itself.
};

/// Every game-wide bonus. It is derived from the save and never saved itself.
struct BonusTable : BuffBonus, CollectionBonus, RoleTreeBonus, HomeTreeBonus {
    int jumpMap = 0;  ///< Levels that the roles' entries skip after a win.
};

}  // namespace myriad
