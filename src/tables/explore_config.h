#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tables/cultivation_config.h"
#include "tables/name_index.h"

namespace myriad {

/// What a square does. Money is `int_value` per 10000 of the board's income per second.
enum class emExplorePrize {
    EP_None,
    EP_Money,
    EP_Box_Score,      ///< `int_value` points.
    EP_Trigger_Score,  ///< `int_value` points per move, paid at the start square.
    EP_Trigger_Money,  ///< Money per move, paid at the start square.
    EP_Game_Dice,      ///< An even next roll wins dice, an odd one loses a die.
    EP_Score_Dice,     ///< `int_value` points per pip of the next roll.
    EP_Turntable,
    EP_Block_Dice,  ///< Has no effect.
    EP_Block_Lock,  ///< Locks another square.
    EP_Game_Add,    ///< One die.
    EP_Event_Open,
    EP_Back_Start,       ///< Money and dice.
    EP_Money_Box_Score,  ///< Money, and `float_value` points.
};

enum class emExplorePrizeIcon {
    EP_Block,
    EP_QuestionMark,
    EP_Box,
    EP_ExclamationMark,
    EP_House,
    EP_P,
    EP_Cobweb,
    EP_Bill,
    EP_LeftArrow,
    EP_RightArrow,
    EP_Clock,
    EP_No,
    EP_BlackWhite,
};

/// A square.
struct ConfigGameExploreBlock {
    std::string key;  ///< Its name in the board's layout.
    emExplorePrize kind = emExplorePrize::EP_None;
    emExplorePrizeIcon icon = emExplorePrizeIcon::EP_Block;
    int int_value = 0;
    float float_value = 0;
    std::vector<std::string> listEvent;
    bool canLock = true;
};

/// What an event does. Amounts are `int_value`, money as for the squares.
enum class emExploreEvent {
    EE_None,
    EE_Dice_Add,
    EE_Run,
    EE_Score_Lose,
    EE_Money_Lose,
    EE_Money_Add,
    EE_Score_Add,
    EE_Single_Double,        ///< The next roll moves 1 square when odd, 2 when even.
    EE_Money_Games,          ///< Money for holding an odd number of dice.
    EE_Score_Games,          ///< Points for holding an even number of dice.
    EE_FreeDice_Games,       ///< A golden die for holding an even number of dice.
    EE_Money_Double,         ///< Multiplies the next `int_value2` money squares.
    EE_Score_Double,         ///< Multiplies the next `int_value2` point squares.
    EE_Money_Double_Circle,  ///< Multiplies money squares until the start square.
    EE_Score_Double_Circle,  ///< Multiplies point squares until the start square.
    EE_RunTo,                ///< Jumps to the square `string_value`.
};

struct ConfigGameExploreEvent {
    std::string key;  ///< Also its title.
    std::string note;
    std::string icon;
    emExploreEvent kind = emExploreEvent::EE_None;
    int int_value = 0;
    int int_value2 = 0;
    std::string string_value;
    int order = 0;
};

/// A sector of the wheel.
struct ConfigGameExploreTurntable {
    int value = 0;  ///< Seconds of income.
    int order = 0;
};

enum class KindTreasureChest {
    KTC_Money,       ///< `int_value` seconds of income.
    KTC_Score,       ///< `int_value` essence.
    KTC_Collection,  ///< A chip of the card `text_value`.
    KTC_Weapon,      ///< Has no effect.
    KTC_Dice,        ///< `int_value` dice, pictured by `text_value`.
};

/// A prize that a chest may hold.
struct ItemTreasureChest {
    KindTreasureChest kind = KindTreasureChest::KTC_Money;
    std::string text_value;
    std::int64_t int_value = 0;
    int order = 0;
    int id_code = 0;  ///< One chest never holds two prizes of one code above 0.
};

struct ConfigTreasureChest {
    std::string name;
    std::string info;
    std::int64_t score = 0;     ///< Points for one chest.
    int order = 0;              ///< Weight of being the next chest.
    std::int64_t maxCount = 0;  ///< Most chests held.
    int counts = 0;             ///< Prizes per chest.
    std::vector<ItemTreasureChest> trees;
};

/// The dice board.
struct ConfigGameExploreConfig {
    /// The save has a stack for each.
    static constexpr int kChestKinds = 5;

    std::vector<ConfigGameExploreBlock> trees;
    std::string keyStart;
    float speedTime = 0.3f;  ///< Seconds per hop.
    float pauseTime = 0.2f;  ///< Seconds before and after each hop.
    int dicePrice = 100;     ///< Essence.
    std::vector<ConfigGameExploreEvent> treesEvent;
    std::vector<ConfigGameExploreTurntable> TurntableTrees;
    std::string iconTurntable;
    int LookADDays = 10;    ///< Videos a day.
    int DiceFreesAdds = 2;  ///< Golden dice per video.
    int countADDouble = 3;  ///< Boosted rolls per video.
    int valueADDouble = 2;  ///< Their factor.
    std::string supplyBox;  ///< The square where the supply box starts.
    float speedSupplyBox = 10;
    std::vector<std::string> supplyBoxOut;  ///< Squares that it never moves to.
    std::vector<ConfigTreasureChest> treesTreasureChest;
    NameIndex<ConfigGameExploreBlock> mapBlocks;
    NameIndex<ConfigGameExploreEvent> mapEvents;

    void init();
    const ConfigGameExploreBlock* find(std::string_view key) const { return mapBlocks.Find(key); }
    const ConfigGameExploreEvent* findEvent(std::string_view key) const { return mapEvents.Find(key); }
    bool CheckSupplyBoxOut(std::string_view key) const;
    const ConfigTreasureChest* indexTreasureChest(int index) const;
    /// 0 for a kind without a row.
    std::int64_t MaxTreasureChest(int index) const;
};

/// explore.json
struct DescriptionGameExploreConfig {
    ConfigGameExploreConfig GameExploreConfig;
    ConfigGameCultivationConfig GameCultivationConfig;

    void init();
};

}  // namespace myriad
