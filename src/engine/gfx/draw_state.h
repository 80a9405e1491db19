#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace myriad {

/// What an object inherits from those above it when it is drawn.
struct DrawState {
    Affine transform;  ///< From the object's space to the canvas.
    Color tint;
    Rect clip;  ///< On the canvas. Nothing is drawn outside it; when it is empty the walk goes no deeper.
    bool grey = false;
};

}  // namespace myriad
