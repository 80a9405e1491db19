#pragma once

#include <cstdint>

#include "engine/core/ref.h"

namespace myriad {

class Object;
class SimgameExploreControl;
class Text;
class TumblingDie;

/// The board's two kinds of roll, with their multipliers and counters.
class ExploreDice {
public:
    explicit ExploreDice(SimgameExploreControl& board) : board(board) {}

    void SetUp();
    void Refresh();
    bool IsRolling() const;

    void NextMultiplier();
    void NextGoldenMultiplier();
    /// The roll button. It stops automatic rolling instead while that runs, and opens the shop without dice.
    void Roll();
    void OpenGoldenPanel();
    void RollGolden(int pips);

    /// Pays `cost` dice and throws one, for prizes multiplied by `multiplier`.
    void Stake(std::int64_t multiplier, std::int64_t cost);
    /// Pays `cost` golden dice and moves at once.
    void StakeGolden(int pips, std::int64_t cost);

    Ref<TumblingDie> gameObjectDice;
    Ref<Object> gameObjectGolden;
    Ref<Object> buttonAD;
    Ref<Text> textGames, textDouble;
    Ref<Text> textDiceAD, textDoubleAD, textGoldenDouble;
    Ref<Text> textLookADs;
    Ref<Object> gameObjectADDouble;
    Ref<Text> textADDouble;

private:
    void OnEventDiceAnimator();

    SimgameExploreControl& board;
};

}  // namespace myriad
