#pragma once

#include "engine/core/ref.h"

namespace myriad {

class SimgameExploreControl;
class Text;
class Toggle;

/// Rolls again after each move, for as long as the speed buff and the dice last.
class AutoDice {
public:
    explicit AutoDice(SimgameExploreControl& board) : board(board) {}

    void SetUp();
    void Update();

    bool IsRunning() const { return isAutoDice; }
    /// Running in crazy mode, which skips the animations and stakes more.
    bool IsCrazy() const;
    /// A roll by hand starts it while its toggle is on.
    void BeginIfChosen();
    void Stop() { isAutoDice = false; }
    void OnMoveEnded();

    Ref<Toggle> toggleAutoDice, toggleCrazyDice;
    Ref<Text> textAutoDice;

private:
    bool IsChosen() const;
    void CountDown();
    void Roll();

    SimgameExploreControl& board;
    bool isAutoDice = false;
    float timeAutoRun = 0;  ///< Scaled seconds to the next roll.
};

}  // namespace myriad
