#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The home tab, a `LayerHome`: the team's cards below the map, and the role panel over it.
Node HomeTab();

}  // namespace myriad
