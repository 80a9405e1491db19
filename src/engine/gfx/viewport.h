#pragma once

#include <algorithm>
#include <cmath>

#include "engine/gfx/bitmap.h"
#include "engine/math/geometry.h"

namespace myriad {

/// Where the canvas lies in a window.
struct Viewport {
    /// As large as fits, between two equal side bars if the window is the wider.
    static Viewport Fit(Vec2 canvas, PixelSize window) {
        const Vec2 room(window.width, window.height);
        const float scale = std::min(room.x / canvas.x, room.y / canvas.y);
        return {scale, {std::round((room.x - canvas.x * scale) / 2), 0}};
    }

    Vec2 FromCanvas(Vec2 point) const { return origin + point * scale; }
    Vec2 ToCanvas(Vec2 pixel) const { return (pixel - origin) / scale; }

    float scale = 1;    ///< Pixels to a canvas unit.
    Vec2 origin{0, 0};  ///< The pixel of the canvas's top-left corner.
};

}  // namespace myriad
