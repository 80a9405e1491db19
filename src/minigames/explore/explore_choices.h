#pragma once

#include <cstdint>

namespace myriad {

/// What the player has set on the board. It outlasts the board, but is not saved.
struct ExploreChoices {
    std::int64_t SimgameExploreDouble = 1;    ///< Dice that one roll stakes.
    std::int64_t SimgameExploreDoubleAD = 1;  ///< Golden dice that one golden roll stakes.
    bool IsOperationBetGame = false;
    bool IsOperationAutoDice = false;
    bool IsOperationCrazyDice = false;
};

}  // namespace myriad
