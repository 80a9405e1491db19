#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace myriad {

/// How far from its own transform and tint an object is drawn. Only the painter reads it, so rules, layout
/// and hit tests are the same with and without drawing.
struct Pose {
    Vec2 offset{0, 0};  ///< In the parent's space.
    Vec2 scale{1, 1};
    float rotation = 0;
    Color tint;
    std::int64_t frame = -1;  ///< The one frame that it holds for; in any other the object is at rest.
};

}  // namespace myriad
