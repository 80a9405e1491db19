/*
 * Builds, applies and inverts affine transforms, and converts between vectors and angles in
 * degrees.
 */
#include "engine/math/geometry.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace myriad {

Affine Affine::Compose(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const Vec2 along = Direction(degrees);
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute axes add up to the extent of the turned box: 4 x 2 after a quarter turn gives 2 x
    // 4.
    return Rect::Around(Apply(rect.Centre()), glm::abs(xAxis) * rect.width + glm::abs(yAxis) * rect.height);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // A transform flattened by a zero scale has no inverse, so the default one is returned.
    if (determinant == 0) return {};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Relies on the origin still being zero here, so that `Apply` uses the axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? Vec2{0, 0} : vector / length;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    // Lands exactly on `to` instead of overshooting: steps of 4 from 0 to 10 give 4, 8, 10.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Vec2 Direction(float degrees) {
    const float radians = glm::radians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float Heading(Vec2 vector) { return glm::degrees(std::atan2(vector.y, vector.x)); }

}  // namespace myriad
