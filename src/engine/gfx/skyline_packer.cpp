/*
 * Tries a rectangle at each column, resting on the deepest one beneath it, and takes the cheapest
 * place that fits. Equal costs go to the leftmost.
 */
#include "engine/gfx/skyline_packer.h"

#include <algorithm>
#include <numeric>
#include <span>

namespace myriad {
namespace {

int Sum(std::span<const int> depths) { return std::accumulate(depths.begin(), depths.end(), 0); }

}  // namespace

std::optional<SkylinePacker::Place> SkylinePacker::Pack(PixelSize size) {
    // A pixel that is walled in is lost, so it weighs more than one of lying further down.
    constexpr int kWasteWeight = 4;
    const int columns = (size.width + kColumnWidth - 1) / kColumnWidth;

    std::optional<Place> best;
    int leastCost = 0;
    for (int first = 0; first + columns <= std::ssize(depths); ++first) {
        const auto beneath = std::span(depths).subspan(first, columns);
        const int y = std::ranges::max(beneath);
        // Over depths 8 and 0 the cost is 16 + 4 * 8 = 48, so a flat place at depth 20, costing
        // 40, wins.
        const int cost = y * columns + kWasteWeight * (y * columns - Sum(beneath));
        if (y + size.height > side || (best && cost >= leastCost)) continue;
        best = Place{first * kColumnWidth, y};
        leastCost = cost;
    }
    // Shallower columns sink to the same depth, so gaps beneath are never offered again.
    if (best) std::fill_n(depths.begin() + best->x / kColumnWidth, columns, best->y + size.height);
    return best;
}

float SkylinePacker::Fullness() const {
    return static_cast<float>(Sum(depths) * kColumnWidth) / static_cast<float>(side * side);
}

}  // namespace myriad
