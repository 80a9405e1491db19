#pragma once

#include "engine/math/color.h"
#include "engine/ui/node.h"

// Small endless motions that keep a picture alive. The game speed does not hurry them.

namespace myriad {

/// Rises by `height` and sinks again once in `seconds`.
Node Hovering(Node node, float height, float seconds);
/// Slowly turning rays, pinned behind their later siblings.
Node Rays(Color color, float side);
/// Stars that come and go, `rate` a second, in an area around the parent's centre.
Node Twinkles(Vec2 area, float rate);

}  // namespace myriad
