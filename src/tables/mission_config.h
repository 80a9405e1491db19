#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/name_index.h"

namespace myriad {

enum class emMissionKind {
    MK_Map_Fire_Killers,
    MK_Map_Forest_Killers,
    MK_Map_Desert_Killers,
    MK_Map_Ice_Killers,
    MK_Map_Boss_Killers,
    MK_Map_Dices,
    MK_Map_GameBoxs,
    MK_Map_Equipt_Upgrades,
    MK_Map_Eggs_Get,
    MK_Map_Evolution_Counts,
    MK_Map_Equipt_UpgradeMax,
};

enum class emMissionAward {
    MA_Score,
    MA_Egg,
    MA_Egg_Chips,
    MA_Egg_ChipXs,
    MA_AD_Dices,
    MA_GameBox,
    MA_Collection,
};

struct ConfigMissionAward {
    std::string name;
    emMissionAward kind = emMissionAward::MA_Score;
    int int_value = 0;      ///< The amount.
    int int_valueA = 0;     ///< The chest kind.
    std::string txt_value;  ///< The egg or the card.

    /// The line that shows `count` of this award. Fragments are shown `chipFactor` times, as many as they
    /// add.
    std::string AwardToString(std::int64_t count, std::int64_t chipFactor = 1) const;
};

struct ConfigMissionItem {
    std::string name;  ///< Key, also shown to the player.
    std::string des;
    emMissionKind kind = emMissionKind::MK_Map_Fire_Killers;
    int int_value = 0;       ///< The target.
    int int_valueA = 0;      ///< Only dice (1 plain, 2 golden) or chests of this kind count; 0 for any.
    std::string txt_value;   ///< Only the boss, item or egg of this name counts; empty for any.
    std::string award;       ///< A row of `treeMissinAwards`.
    std::string collection;  ///< A card given besides.
    int key = 0;             ///< One list never has two missions of one key above 0.
    int order = 1;

    /// The row of `award` in the live tables.
    const ConfigMissionAward* configMissionAward() const;
};

/// One day of the mission cycle.
struct ConfigMissionDay {
    int counts = 0;                         ///< Missions on the list.
    std::vector<ConfigMissionAward> award;  ///< For finishing them all.

    /// The awards, one a line, with fragments as in `ConfigMissionAward::AwardToString`.
    std::string MissionDayToString(std::int64_t chipFactor = 1) const;
};

struct ConfigMission {
    std::vector<ConfigMissionItem> treeMissins;
    std::vector<ConfigMissionAward> treeMissinAwards;
    std::vector<ConfigMissionDay> treeMissinDay;
    int count = 1;                    ///< Free refreshes a day.
    int countAD = 2;                  ///< Refreshes per video.
    int maxAD = 10;                   ///< Such videos a day.
    std::int64_t moneyLock = 100000;  ///< Essence for a refresh that keeps a locked mission.
    NameIndex<ConfigMissionItem> mapMissions;
    NameIndex<ConfigMissionAward> mapAwards;

    void init();
    const ConfigMissionItem* findMission(std::string_view name) const { return mapMissions.Find(name); }
    const ConfigMissionAward* findMissionAward(std::string_view name) const { return mapAwards.Find(name); }
    const ConfigMissionItem* RandomMission() const;
};

}  // namespace myriad
