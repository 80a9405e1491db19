#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace myriad {

class Texture;

struct Vertex {
    float x = 0;  ///< Pixels from the left of the window.
    float y = 0;  ///< Pixels from the top of the window.
    Pixel color;  ///< Multiplies the texture.
    float u = 0;
    float v = 0;
};

/// Four corners of one colour, in order around the quad.
using Quad = std::array<Vertex, 4>;

/// An upright rectangle by its edges, in pixels or in shares of a texture.
struct Edges {
    bool Overlaps(const Edges& other) const {
        return other.right > left && other.left < right && other.bottom > top && other.top < bottom;
    }
    bool Encloses(const Edges& other) const {
        return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
    }

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// One frame as textured quads, back to front. Neighbours that share a texture form one batch.
class DrawList {
public:
    /// One draw call.
    struct Batch {
        const Texture* texture = nullptr;
        std::uint32_t firstQuad = 0;
        std::uint32_t quadCount = 0;
    };

    void Clear() {
        quads.clear();
        batches.clear();
    }

    /// Adds what lies inside `clip`. The quad itself is cut, so a clip never costs a draw call.
    void Add(const Quad& quad, const Edges& clip, const Texture& texture);

    /// The same picture, with every quad of more than `side` x `side` pixels cut along a grid of that size.
    DrawList Tiled(float side) const;

    std::span<const Quad> Quads() const { return quads; }
    std::span<const Batch> Batches() const { return batches; }

private:
    void Append(const Quad& quad, const Texture& texture);

    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

}  // namespace myriad
