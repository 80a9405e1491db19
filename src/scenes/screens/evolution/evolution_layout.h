#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The evolution tab with its confirmation; an `EvolutionControl`.
Node EvolutionTab();
/// A hidden `LayerNewStartMapPoint`.
Node StartPointDialog();

}  // namespace myriad
