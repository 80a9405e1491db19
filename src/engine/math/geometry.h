#pragma once

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace myriad {

using Vec2 = glm::vec2;

/// Distances inward from the four edges of a rectangle.
struct Insets {
    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float across, float down) : Insets(across, down, across, down) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Sum() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;

    float left = 0, top = 0, right = 0, bottom = 0;
};

/// An upright rectangle; (x, y) is the corner with the smallest coordinates.
struct Rect {
    static Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }

    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    Rect Shrunk(const Insets& by) const {
        return {x + by.left, y + by.top, width - by.Sum().x, height - by.Sum().y};
    }
    /// Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float top = std::max(y, other.y);
        return {left, top, std::min(Max().x, other.Max().x) - left, std::min(Max().y, other.Max().y) - top};
    }
    bool operator==(const Rect&) const = default;

    float x = 0, y = 0, width = 0, height = 0;
};

/// A map from one plane to another: the images of the two unit axes and of the origin.
struct Affine {
    /// Scales, then turns from the x axis toward the y axis, then moves.
    static Affine Compose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A map that flattens the plane has no inverse and gives the identity.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }

    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};
};

/// The unit vector along `vector`, or zero when it is shorter than 1e-5.
Vec2 Normalized(Vec2 vector);
/// Goes from `from` toward `to` by at most `step`.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);
/// The unit vector at an angle from the x axis toward the y axis.
Vec2 Direction(float degrees);
/// The angle of `vector` in degrees, in (-180, 180].
float Heading(Vec2 vector);

}  // namespace myriad
