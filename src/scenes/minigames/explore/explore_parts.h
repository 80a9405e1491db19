#pragma once

#include "minigames/explore/simgame_explore_control.h"
#include "scenes/minigames/explore/board_plan.h"
#include "scenes/theme/theme.h"

// The parts of the explore game's layout. Each binds its widgets to the board.

namespace myriad {

/// The squares with the ship and the supply box, `pitch` apart, around the parent's centre.
Node BoardTrack(SimgameExploreControl& board, const BoardPlan& plan, Vec2 pitch);
/// The markers of what is pending.
Node Markers(ExploreEvents& events);
/// The chest that the points are filling.
Node ChestStand(SimgameExploreControl& board);
/// The switches and buttons below the board.
Node DiceConsole(SimgameExploreControl& board);
/// A hidden `TumblingDie`.
Node Die();

// These are hidden at first, and cover their parent.
Node GoldenDiceDialog(SimgameExploreControl& board);
Node DiceShopDialog(SimgameExploreControl& board);
Node ChestDialog(SimgameExploreControl& board);
Node WheelDialog(SimgameExploreControl& board);
Node BetDialog(SimgameExploreControl& board);
Node EventCard();

}  // namespace myriad
