#pragma once

#include "minigames/explore/board/perfab_block.h"

namespace myriad {

class Animator;
class Object;
class SimgameExploreControl;
class Text;

/// The ship and its way over the board. The save holds the square where a move began and its length until it
/// ends, so a move that is cut off is made again in full.
class ExploreMoves {
public:
    /// Length of the ship's clip "jump", which is stretched to the table's time for a hop.
    static constexpr float kJumpSeconds = 17.0f / 60;

    explicit ExploreMoves(SimgameExploreControl& board) : board(board) {}

    /// Puts the ship on its saved square and takes up a move that was cut off.
    void Resume();
    /// Moves `n` squares. Unless `retain` is set this is a new roll, which first settles the bets on it.
    void Run(int n, bool retain);
    /// Puts the ship on a square, at rest.
    void JumpTo(PerfabBlock& square);

    bool IsMoving() const { return isMoving; }
    PerfabBlock& NowBlock() const { return *nowBlock; }

    Ref<Object> role;
    Ref<Object> roleBody;  ///< Drawn facing left.
    Ref<Animator> animatorRole;
    Ref<Text> textSteps;

private:
    void SetOff();
    Routine Travel(int length);
    Routine Hop(Ref<PerfabBlock> nextBlock);
    void StandOn(PerfabBlock& square);
    void EndMove();
    void ResetRole();

    SimgameExploreControl& board;
    Ref<PerfabBlock> nowBlock;
    bool isMoving = false;
};

}  // namespace myriad
