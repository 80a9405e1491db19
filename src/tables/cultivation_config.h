#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/monster_avatar.h"
#include "tables/name_index.h"
#include "tables/table_rows.h"
#include "tables/tool_entry.h"

namespace myriad {

/// What a pet of one level makes in a second.
struct ConfigGameCultivationOutPut {
    std::int64_t money = 0;   ///< Per `base_output_money` of the best kill, times the best level.
    std::int64_t engine = 0;  ///< Energy.
};

/// The price of one pet level.
struct ConfigGameCultivationUpgrade {
    std::int64_t count = 0;  ///< Fragments.
    bool isBig = false;      ///< Big ones.
};

/// A pet kind.
struct ConfigPetCultivation {
    std::string name;  ///< Key, also shown to the player.
    std::string icon;  ///< The egg.
    std::string iconHead;
    MonsterAvatar avatar = MonsterAvatar::MA_Tree;
    std::int64_t time_over = 0;  ///< Shortest hatching time, in seconds.
    int range_value_base = 0;    ///< Seconds per random step.
    int range_value = 0;         ///< A hatching adds fewer steps than this.
    ConfigToolItemEntry EntryPower;
    ConfigToolItemEntry EntryHP;
    std::vector<ConfigEntryOrder> listEntry;

    int Index = 0;  ///< Its place in `listPet`, set by `init`.

    /// Draws a hatching time, in seconds.
    std::int64_t GetTimer() const;
    /// Draws an entry; null when there is none.
    const ConfigEntryOrder* RandomKey() const;
};

/// The pet game.
struct ConfigGameCultivationConfig {
    /// The save counts the eggs of each.
    static constexpr int kPetKinds = 4;

    int ad_time = 0;          ///< Seconds of hatching that a video saves.
    int ad_count = 0;         ///< Such videos a day.
    int pet_count = 3;        ///< Incubation slots at the start.
    int pet_game_count = 10;  ///< Pet places at the start.
    int annex_max = 20;       ///< Most pets that one pet devours.
    int entry_level_max = 30;
    int count_play_pets = 2;    ///< Pets in battle at once.
    int count_play_reburn = 5;  ///< Pets that a rebirth takes.
    std::int64_t base_output_money = 10000;
    std::int64_t enginer_open_collections = 10000;  ///< Energy per card chip.
    std::int64_t max_output_collections = 10;       ///< Most chips that wait to be collected.
    std::vector<ConfigGameCultivationOutPut> aryGameCultivationOutPut;  ///< By pet level.
    std::vector<ConfigGameCultivationUpgrade> upgradeNeed;              ///< By pet level.
    std::vector<ConfigStringOrderValue> aryCultivationCollections;      ///< The cards that energy opens.
    std::vector<ConfigPetCultivation> listPet;
    NameIndex<ConfigPetCultivation> mapPets;

    void init();
    const ConfigPetCultivation* find(std::string_view name) const { return mapPets.Find(name); }
    // Each of these is null beyond its table.
    const ConfigPetCultivation* IndexPet(int index) const;
    const ConfigGameCultivationOutPut* GameCultivationAward(int level) const;
    const ConfigGameCultivationUpgrade* UpgradeNeed(int level) const;
    /// Draws a card; null when there is none.
    const ConfigStringOrderValue* RandomKey() const;
};

}  // namespace myriad
