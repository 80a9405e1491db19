#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace myriad {

/// Finds room for rectangles on a square page, piling them up from its top edge.
class SkylinePacker {
public:
    struct Place {
        int x = 0;
        int y = 0;
    };

    explicit SkylinePacker(int side) : side(side), depths(side / kColumnWidth) {}

    /// The top-left corner of the room now taken, or nothing when the page has none.
    std::optional<Place> Pack(PixelSize size);
    /// The share of the page that is taken or walled in, from 0 to 1.
    float Fullness() const;

private:
    static constexpr int kColumnWidth = 4;

    int side;
    std::vector<int> depths;  ///< How far down each column is taken.
};

}  // namespace myriad
