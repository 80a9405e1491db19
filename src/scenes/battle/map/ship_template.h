#pragma once

#include "battle/effects/effect_switch.h"
#include "engine/ui/node.h"

namespace myriad {

/// The `PerfabMotherShip`. Its exhaust and dust are entered in `particles`.
Node MotherShip(EffectSwitch& particles);

}  // namespace myriad
