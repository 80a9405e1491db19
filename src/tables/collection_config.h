#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "foundation/time/date_time.h"
#include "tables/mission_config.h"

namespace myriad {

enum class emAchievementAward { AA_Null, AA_RoleQuality, AA_RoleCharacter, AA_Weapon };

/// The statistic that a chain of achievements tests.
enum class emAchievementKind {
    AK_TotalMoney,
    AK_TotalAttributeLevel,
    AK_TotalPowerLevel,
    AK_TotalEnergyLevel,
    AK_TotalAgileLevel,
    AK_TotalEquip,
    AK_TotalEquipQuality,
    AK_TotalPeople,
    AK_TotalPeopleQuality,
    AK_TotalPeopleCharacter,
    AK_TotalDismiss,
    AK_GameTime,
    AK_GameDays,
    AK_LookAD,
    AK_CollectionCount,
    AK_CollectionLevel,
    AK_GameCount,
    AK_TotalMoneyForGame,
    AK_TotalBoxForGame,
    AK_TotalDiceForGame,
    AK_TotalScoreForGame,
    AK_TotalTurntableForGame,
    AK_TotalDebuffForGame,
    AK_TotalChanceForGame,
    AK_PetGameLevelMaxCounts,
    AK_CountPetEggs,
    AK_CountPetReleases,
    AK_GameMapLevel,
};

/// One step of a chain.
struct ItemAchievement {
    std::string name;  ///< Key, also shown to the player.
    std::string info;
    std::int64_t int_value = 0;   ///< The target.
    std::int64_t int_value2 = 0;  ///< The quality or star level that is counted.
    std::string big_value;        ///< A money target, or the item that `AA_Weapon` gives.
    std::int64_t score = 0;       ///< Essence paid.
    emAchievementAward achievementAward = emAchievementAward::AA_Null;

    BigInteger bigValue;  ///< The money target, set by `init`.
};

struct GroupAchievement {
    emAchievementKind kind = emAchievementKind::AK_TotalMoney;
    std::vector<ItemAchievement> trees;
};

struct ConfigAchievement {
    std::vector<GroupAchievement> trees;
};

/// The bonus of a card or a group: per 10000, except for the levels of `VC_Jump`.
enum class ValueCollection {
    VC_Power_Percent,
    VC_Energy_Percent,
    VC_Money_Percent,
    VC_Double_Value,
    VC_Jump,
    VC_None = 100,
};

/// One star level of a card.
struct ConfigCollectionPrice {
    std::int64_t value = 0;     ///< The bonus.
    std::int64_t useCount = 0;  ///< Chips for one try at the next star.
    int percent = 0;            ///< Its chance, per 10000.
};

/// A card.
struct ConfigCollectionItem {
    std::string name;  ///< Key, also shown to the player.
    std::string icon;
    std::string info;
    bool isHideZero = false;  ///< Hidden until it is owned.
    ValueCollection kind = ValueCollection::VC_Power_Percent;
    std::vector<ConfigCollectionPrice> values;  ///< By star level.
};

struct ConfigCollectionGroupValue {
    ValueCollection kind = ValueCollection::VC_Power_Percent;
    std::int64_t value = 0;
};

struct ConfigCollectionGroup {
    std::string name;
    bool isHideZero = false;  ///< Hidden until one of its cards is owned.
    std::vector<ConfigCollectionItem> trees;
    /// Row s - 1 is the bonus while every card has s stars.
    std::vector<ConfigCollectionGroupValue> treesCollectionGroupValue;

    const ConfigCollectionGroupValue* ValueGroup(std::int64_t row) const;
};

/// A calendar date.
struct ConfigDataTime {
    int y = 1;
    int m = 1;
    int d = 1;
};

/// A season in which cards that drop may turn into festival cards.
struct ConfigCollectionFestival {
    bool isOpen = false;
    int percent = 0;  ///< Per 10000.
    std::vector<std::string> trees;
    ConfigDataTime startTime;
    ConfigDataTime endTime;  ///< The season ends as this day begins.

    bool inFestival(DateTime time) const;
    /// Draws whether one card turns.
    bool CanFestival() const;
    /// A drawn festival card; empty when there is none.
    std::string RandomCollection() const;
    /// The festival cards that can still rise, which only the player's collection can tell.
    std::vector<std::string> ListCollectionNotFull(
        const std::function<bool(const std::string& card)>& canRise) const;
};

struct ConfigCollection {
    std::vector<ConfigCollectionGroup> trees;
    std::int64_t Conversion = 5;  ///< Chips of a finished card that buy one chip of another.
    ConfigCollectionFestival collectionFestival;
};

/// collection.json
struct DescriptionCollectionConfig {
    ConfigAchievement configAchievement;
    ConfigCollection configCollection;
    ConfigMission configMission;

    void init();
};

}  // namespace myriad
