#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "minigames/explore/board/perfab_block.h"

namespace myriad {

class SimgameExploreControl;

/// The board's squares and what lies on them: the supply box and the lock.
class ExploreSquares {
public:
    explicit ExploreSquares(SimgameExploreControl& board) : board(board) {}

    void SetUp();
    /// Null when the board has no such square.
    PerfabBlock* Find(std::string_view key) const;
    PerfabBlock& StartingPoint() const { return *blockStartingPoint; }

    /// Sends the supply box to a square that may hold it; it stays when there is none.
    void RandomSupplyBox();
    /// Moves the lock to a square other than `excluded`; it stays when none can be locked.
    void RandomLockBlock(const PerfabBlock& excluded);
    /// False when the square was not locked.
    bool Unlock(const PerfabBlock& square);

    std::vector<Ref<PerfabBlock>> listBlock;
    Ref<Object> gameObjectSupplyBox;

private:
    const PerfabBlock* DrawSquare(const std::function<bool(const PerfabBlock&)>& qualifies) const;
    void ReloadBlockLock();
    Routine FlySupplyBox(Ref<const PerfabBlock> target);

    SimgameExploreControl& board;
    Ref<PerfabBlock> blockStartingPoint;
    RoutineId supplyFlight{};
};

}  // namespace myriad
