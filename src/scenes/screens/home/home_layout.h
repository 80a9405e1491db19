#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The home tab, a `LayerHome`: the team's cards below the map, and the role panel over it.
Node HomeTab();
/// Takes the place of the team after an evolution or a mini-game, which close every tab.
Node ClosedTabsPanel();

}  // namespace myriad
