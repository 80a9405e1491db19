/*
 * Packs rectangles left to right into rows, opening new rows downwards until the page is used up.
 */
#include "engine/gfx/shelf_packer.h"

namespace myriad {
namespace {

/// Rows come in few heights, so that rectangles of nearly one height share them.
constexpr int kHeightStep = 8;

}  // namespace

std::optional<ShelfPacker::Place> ShelfPacker::Pack(PixelSize size) {
    if (size.width > side) return std::nullopt;

    Shelf* shelf = LowestShelfFor(size);
    // Rounds up to a whole step: a height of 20 gives 24, and a row taller than 36 then counts as
    // wasteful. Such a row is still used when no new one fits.
    const int height = (size.height + kHeightStep - 1) / kHeightStep * kHeightStep;
    const bool wasteful = !shelf || shelf->height > height + height / 2;
    if (wasteful && bottom + height <= side) {
        // `emplace_back` may move the rows, so the old pointer must be replaced.
        shelf = &shelves.emplace_back(Shelf{.top = bottom, .height = height});
        bottom += height;
    }
    if (!shelf) return std::nullopt;

    const Place place{shelf->used, shelf->top};
    shelf->used += size.width;
    return place;
}

ShelfPacker::Shelf* ShelfPacker::LowestShelfFor(PixelSize size) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= size.height && shelf.used + size.width <= side;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    return lowest;
}

}  // namespace myriad
