#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// `HomeLand`, with the layer on which a tap or a held finger fires the ship. It covers its parent and
/// belongs beneath the rest of the game scene; the fight keeps clear of the top bar and the home panel.
Node BattleView();

}  // namespace myriad
