/*
 * Collects textured quads and cuts them to clip rectangles on the processor. `Add` passes an
 * enclosed quad straight to `Append`, drops one whose bounds miss the clip, and otherwise trims it
 * edge by edge and splits the remaining polygon into quads. `Tiled` feeds large quads through that
 * same path, with each grid cell as the clip. `Append` is where both vectors grow together, which
 * keeps the quads of each batch contiguous.
 */
#include "engine/gfx/draw_list.h"

#include <algorithm>
#include <cmath>

namespace myriad {
namespace {

/// A quad gains at most one corner from each of the clip's four edges.
struct Polygon {
    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    std::array<Vertex, 8> corners;
    std::size_t count = 0;
};

Edges BoundsOf(const Quad& quad) {
    return {std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
            std::min({quad[0].y, quad[1].y, quad[2].y, quad[3].y}),
            std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
            std::max({quad[0].y, quad[1].y, quad[2].y, quad[3].y})};
}

Vertex Between(const Vertex& from, const Vertex& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    // Takes the colour of `from` unmixed, since the corners of a quad share one colour.
    return {mix(from.x, to.x), mix(from.y, to.y), from.color, mix(from.u, to.u), mix(from.v, to.v)};
}

/// Keeps what lies on one side of `limit` along `axis`: above it when `side` is 1, below it when -1.
Polygon Cut(const Polygon& polygon, float Vertex::*axis, float limit, float side) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDepth = (from.*axis - limit) * side;
        const float toDepth = (to.*axis - limit) * side;
        if (fromDepth >= 0) kept.Add(from);
        // The product is negative only when the edge truly crosses. A corner on the limit gives 0
        // and was already kept above, so it is not added twice. With depths 3 and -1 the crossing
        // lies 3 / 4 of the way along.
        if (fromDepth * toDepth < 0) {
            Vertex crossing = Between(from, to, fromDepth / (fromDepth - toDepth));
            // Interpolation may round to a hair beside the limit; the exact value lets
            // neighbouring tiles meet.
            crossing.*axis = limit;
            kept.Add(crossing);
        }
    }
    return kept;
}

/// The software renderer takes every exact rectangle for an upright one, and would undo a quarter turn.
void SkewQuarterTurn(Quad& quad) {
    constexpr float kUnseen = 1.f / 64;
    // A vertical first edge along which u changes marks the quarter turn.
    if (quad[0].x == quad[1].x && quad[0].u != quad[1].u) quad[0].x += kUnseen;
}

}  // namespace

void DrawList::Add(const Quad& quad, const Edges& clip, const Texture& texture) {
    const Edges bounds = BoundsOf(quad);
    if (clip.Encloses(bounds)) return Append(quad, texture);
    if (!clip.Overlaps(bounds)) return;

    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    polygon = Cut(polygon, &Vertex::x, clip.left, 1);
    polygon = Cut(polygon, &Vertex::x, clip.right, -1);
    polygon = Cut(polygon, &Vertex::y, clip.top, 1);
    polygon = Cut(polygon, &Vertex::y, clip.bottom, -1);

    const auto& corners = polygon.corners;
    // Fans out from corner 0, two triangles to a quad. Five corners give 0, 1, 2, 3 and then 0, 3,
    // 4, 4, whose repeated corner makes it a triangle. Fewer than three corners add nothing.
    for (std::size_t i = 1; i + 1 < polygon.count; i += 2) {
        const Vertex& last = corners[std::min(i + 2, polygon.count - 1)];
        Append({corners[0], corners[i], corners[i + 1], last}, texture);
    }
}

DrawList DrawList::Tiled(float side) const {
    DrawList tiled;
    for (const Batch& batch : batches) {
        for (Quad quad : Quads().subspan(batch.firstQuad, batch.quadCount)) {
            const Edges bounds = BoundsOf(quad);
            // Compares areas, not sides: with a `side` of 64, a quad of 128 x 32 stays whole.
            if ((bounds.right - bounds.left) * (bounds.bottom - bounds.top) <= side * side) {
                SkewQuarterTurn(quad);
                tiled.Append(quad, *batch.texture);
                continue;
            }
            // Tiles whose sides are not a whole number of half pixels would leave seams.
            for (Vertex& corner : quad) {
                corner.x = std::round(corner.x * 2) / 2;
                corner.y = std::round(corner.y * 2) / 2;
            }
            for (float y = std::floor(bounds.top); y < bounds.bottom; y += side) {
                for (float x = std::floor(bounds.left); x < bounds.right; x += side) {
                    tiled.Add(quad, {x, y, x + side, y + side}, *batch.texture);
                }
            }
        }
    }
    return tiled;
}

void DrawList::Append(const Quad& quad, const Texture& texture) {
    // Only the last batch may grow, or the back-to-front order would be lost: textures A, B, A
    // make three batches.
    if (batches.empty() || batches.back().texture != &texture) {
        // Must precede the `push_back` below, while the size is still the index of the new quad.
        batches.push_back({&texture, static_cast<std::uint32_t>(quads.size()), 0});
    }
    ++batches.back().quadCount;
    quads.push_back(quad);
}

}  // namespace myriad
