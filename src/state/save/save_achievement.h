#pragma once

#include <array>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "foundation/time/date_time.h"

namespace myriad {

/// A key and its count.
struct SaveTwoValue {
    std::array<std::int64_t, 2> value{};
};

/// Lifetime statistics. The state rewrites the lists for every save.
struct SaveAchievement {
    BigInteger moneyMaxGame;
    BigInteger moneyMaxLast;
    BigInteger moneyTotal;
    BigInteger moneyTotalUsed;
    BigInteger moneyTotalForOffline;
    std::int64_t mapLevelMax = 0;  ///< The best level of older saves; see `mapLevelMaxA`.
    std::int64_t maxGameIntensity = 0;
    BigInteger scoreTotal;
    BigInteger scoreTotalForWeapon;
    BigInteger scoreTotalForSimgame;
    BigInteger scoreTotalForMission;
    BigInteger scoreTotalForJump;
    BigInteger evolutionMaxLast;
    BigInteger evolutionTotal;
    std::int64_t powerLevelTotalMax = 0;
    std::int64_t energyLevelTotalMax = 0;
    BigInteger attackTotal;  ///< Damage dealt by the mother ship.
    std::int64_t TotalEquips = 0;
    std::array<std::int64_t, 10> TotalEquipsQuality{};
    std::vector<SaveTwoValue> listRoleQualityAmount;
    std::vector<SaveTwoValue> listRoleCharacterAmount;
    std::int64_t TotalRole = 0;
    std::int64_t TotalRoleDismiss = 0;
    double TotalGameTime = 0;  ///< Seconds.
    Ticks timeGameTick = 0;    ///< Of the last day rollover.
    std::int64_t timeGameDays = 0;
    std::int64_t countAD = 0;        ///< Videos watched in all.
    std::int64_t countADHome = 0;    ///< Today, on the home screen.
    std::int64_t countADOneDay = 0;  ///< Today, anywhere.
    std::int64_t countDicesExplore = 0;
    std::int64_t countBoxExplore = 0;
    std::int64_t countMaxLevelPets = 0;
    std::int64_t countPetEggs = 0;
    std::int64_t countPetReleases = 0;
    std::vector<std::string> listAchievement;
    std::int64_t mapLevelMaxA = 0;  ///< The best level reached.
};

}  // namespace myriad
