#pragma once

#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabBlock;
class SimgameExploreControl;
struct ConfigGameExploreBlock;

/// What the squares pay: on landing, on the next roll, and on the way past the start.
class ExplorePrizes {
public:
    enum class Bets {
        kSettled,
        kPlayerBets,  ///< The points won have opened the bet panel.
    };

    explicit ExplorePrizes(SimgameExploreControl& board) : board(board) {}

    /// A move has ended on `square`.
    void OnEventEnd(const PerfabBlock& square);
    /// Counts a finished move for the running triggers.
    void RoadOneStep();
    /// The ship is on the start square: the triggers pay and the events of the lap end.
    void RoadStartPoint();
    /// Settles what earlier squares have set on a roll of `pips`.
    Bets SettleBets(int pips);

    /// `rate` per 10000 of the income per second.
    BigInteger Income(const BigInteger& rate) const;
    /// Pays with all multipliers and returns what was paid. A loss is multiplied by the global one alone.
    BigInteger AddMoney(BigInteger money);
    /// The same, with coins that fly from the ship.
    BigInteger ShowerMoney(const BigInteger& money);

private:
    void Apply(const PerfabBlock& square, const ConfigGameExploreBlock& prize);
    void BlockMoney(int rate);
    void BlockBoxScore(int points);
    void Resupply(int rate);
    void DrawSector();
    void SettleParityBet(int pips);

    SimgameExploreControl& board;
};

}  // namespace myriad
