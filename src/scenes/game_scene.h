#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The battle, the main screen over it, and every screen that the player can open.
Node GameScene();

}  // namespace myriad
