#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace myriad {

/// Finds room for rectangles on a square page, in rows of rectangles of about one height.
class ShelfPacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit ShelfPacker(int side) : side(side) {}

    /// The top-left corner of the room now taken, or nothing when the page has none.
    std::optional<Place> Pack(PixelSize size);
    /// The share of the page's height that is given to rows, from 0 to 1.
    float Fullness() const { return static_cast<float>(bottom) / static_cast<float>(side); }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* LowestShelfFor(PixelSize size);

    int side;
    int bottom = 0;
    std::vector<Shelf> shelves;
};

}  // namespace myriad
