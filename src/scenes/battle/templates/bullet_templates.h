#pragma once

#include "engine/ui/node.h"

// Each carries a `PerfabBullet`.

namespace myriad {

Node TreeBullet();
Node FlowerBullet();
Node HunterBullet();
Node ShipBullet();
/// The fire boss's meteor, with a mark on the ground where it will land.
Node MeteorBullet();

}  // namespace myriad
