#pragma once

#include <array>
#include <cstdint>

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// Extra drop weights per 10000 of gold, jade, cyan and rainbow items.
using DropWeights = std::array<int, 4>;

/// A role's derived values, as of the last `GlobalRole::Calculate`. Rates are per 10000.
struct RoleAttributes {
    /// The whole of `work_DefensePercent`.
    static constexpr std::int64_t kDefenceOne = 100'000'000;

    BigInteger role_power, role_energy;  ///< From the attribute levels, with the game-wide bonus.
    BigInteger power_add, energy_add;    ///< From equipment, sets and pets.
    BigInteger role_power_total, role_energy_total;
    BigInteger power;   ///< Attack, at least 1.
    BigInteger energy;  ///< Life, at least 1.
    BigInteger bigPowerPercent, bigEnergyPercent;
    BigInteger bigPowerPercent_add;  ///< From stacking entries.

    int move_speed = 0;
    int AttakSpeed = 0;
    float runSpeedBase = 0;        ///< World units a second.
    float runSpeedAdd = 0;         ///< Added to a factor of 1.
    float SpeedAttackBase = 0;     ///< Seconds an attack.
    float roleAttackSpeedAdd = 0;  ///< Added to a factor of 1.

    int DoublePercent = 0;       ///< Critical chance.
    int DoubleValue = 0;         ///< Critical damage.
    int DoubleFirstPercent = 0;  ///< Critical bonus of the first attack.
    int critical_percent = 0;    ///< Chance to kill an enemy below half life outright.
    int jumpMap = 0;             ///< Levels skipped after a win.

    int work_AbsorbHP = 0;        ///< Share of the damage dealt that returns as life.
    int work_IntervalDouble = 0;  ///< Every attack of this number is critical; 0 is off.
    int work_IncreaseCure = 0;
    std::int64_t work_DefensePercent = 0;  ///< Damage reduction per `kDefenceOne`, and always below it.
    int work_DefensePerfect = 0;           ///< Block chance.
    int work_SkillTime = 0;                ///< Cut of the skill's cool-down.
    int work_ReAttaked = 0;                ///< Share of the damage that is reflected.

    int restore_energy_attacking_percent = 0;  ///< Chance that a hit restores life.
    int restore_energy_attacking = 0;          ///< Share of that hit's damage that it restores.
    float restore_energy_for_time = 0;         ///< Seconds between regenerations.
    int restore_energy_for_time_value = 0;

    DropWeights WeaponPercent{};
};

}  // namespace myriad
