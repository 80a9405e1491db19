#pragma once

#include <array>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "foundation/time/date_time.h"

namespace myriad {

struct SaveGameExploreEvent {
    int value = 0;
    std::string text;
};

/// What the explore board keeps between starts.
struct SaveGameExplore {
    static constexpr std::size_t kChestKinds = 5;

    std::string key_block;          ///< Where the last move ended; empty on the start square.
    std::string supplyBox_block;    ///< Empty on the supply box's own start square.
    int dice = 0;                   ///< Steps of a move that is still pending.
    std::int64_t diceAD = 0;        ///< Golden dice.
    std::int64_t games = 0;         ///< Ordinary dice.
    std::int64_t score = 0;         ///< Points towards the next chest.
    Ticks time = 0;                 ///< Of the last daily reset.
    std::int64_t gameDoubleAD = 0;  ///< Rolls that the video bonus still boosts.
    int lookADs = 0;                ///< Bonus videos today.
    std::int64_t steps_score = 0;   ///< Count and base of the points trigger.
    std::int64_t base_steps_score = 0;
    std::int64_t steps_money = 0;  ///< Count and base of the money trigger.
    std::int64_t base_steps_money = 0;
    bool isGameDiceBet = false;       ///< The odd-or-even bet is on.
    std::int64_t bet_score_dice = 0;  ///< Points for each pip of the next roll.
    BigInteger value_Turntable;       ///< The pending reward of the wheel.
    std::string gameEvent;            ///< Empty without an active event.
    std::int64_t gameEventValue = 0;  ///< How often it has been used.
    int idxTreasureChest = 0;         ///< The kind of the next chest; within the table after a load.
    std::array<std::int64_t, kChestKinds> countTreasureChest{};
    std::vector<SaveGameExploreEvent> listEvent;
    std::vector<std::string> listLockBlock;
    int countScoreDice = 0;  ///< Ticket prizes today.
};

}  // namespace myriad
