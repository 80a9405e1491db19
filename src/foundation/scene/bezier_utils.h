#pragma once

#include "engine/math/geometry.h"

namespace myriad {

struct BezierUtils {
    /// The point at `t` in [0, 1] of the cubic curve from `p0` to `p3`.
    static Vec2 BezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
        const float u = 1 - t;
        return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
    }
};

}  // namespace myriad
