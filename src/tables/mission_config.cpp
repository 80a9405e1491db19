/*
 * Turns mission awards into text for the player and looks up or draws mission rows. `init` fills
 * the two name indexes, and `configMissionAward` searches the one in the live tables, so `init`
 * has to run before a lookup by name. `RandomMission` draws from the rows themselves and needs no
 * index.
 */
#include "tables/mission_config.h"

#include "foundation/text/format.h"
#include "tables/config_description.h"
#include "tables/game_words.h"
#include "tables/row_access.h"

namespace myriad {

std::string ConfigMissionAward::AwardToString(std::int64_t count, std::int64_t chipFactor) const {
    using enum emMissionAward;
    const BigInteger amount = BigInteger(count) * int_value;
    switch (kind) {
        case MA_Score: return Format("{0}+{1}", kEssenceWord, amount);
        case MA_Egg: return Format("宠物蛋[{0}]+{1}", txt_value, count);
        case MA_Egg_Chips:
        case MA_Egg_ChipXs: return Format("能量碎片+{0}", amount * chipFactor);
        case MA_AD_Dices: return Format("金骰子+{0}", amount);
        case MA_Collection: return Format("藏品[{0}]+{1}", txt_value, count);
        case MA_GameBox:
            // A case label added below needs braces around `chest`, because a jump past its
            // initialisation does not compile.
            const auto* chest =
                ConfigDescription::configGameExplore().GameExploreConfig.indexTreasureChest(int_valueA);
            if (chest) return Format("{0}+{1}", chest->name, amount);
    }
    // Reached when `int_valueA` finds no chest row, so the award's own name is shown.
    return name;
}

const ConfigMissionAward* ConfigMissionItem::configMissionAward() const {
    return ConfigDescription::configCollection().configMission.findMissionAward(award);
}

std::string ConfigMissionDay::MissionDayToString(std::int64_t chipFactor) const {
    std::string lines;
    for (const ConfigMissionAward& one : award) {
        if (&one != &award.front()) lines += "<br>";
        lines += one.AwardToString(1, chipFactor);
    }
    return lines;
}

void ConfigMission::init() {
    mapAwards.Rebuild(treeMissinAwards, &ConfigMissionAward::name);
    mapMissions.Rebuild(treeMissins, &ConfigMissionItem::name);
}

const ConfigMissionItem* ConfigMission::RandomMission() const { return DrawByOrder(treeMissins); }

}  // namespace myriad
