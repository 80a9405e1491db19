#pragma once

#include "engine/core/template.h"
#include "scenes/minigames/explore/board_plan.h"

namespace myriad {

/// The explore game over the whole screen. All boards made from one template share the player's choices.
Template<> ExploreTemplate(BoardPlan plan = RingWithShortcut());

}  // namespace myriad
