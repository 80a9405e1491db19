/*
 * Lists the board's squares in walking order, the ring first and the shortcut after it, so a ring
 * square's index is its key less one.
 */
#include "scenes/minigames/explore/board_plan.h"

namespace myriad {

BoardPlan RingWithShortcut() {
    constexpr int kRight = kBoardColumns - 1;
    constexpr int kBottom = kBoardRows - 1;
    constexpr int kMiddle = kBottom / 2;

    BoardPlan plan;
    // Each square points to the key that would come next, so the last one, "28", names a "29" that
    // does not exist until the ring is closed below.
    const auto extendRing = [&](int column, int row) {
        plan.push_back({std::to_string(plan.size() + 1), column, row, std::to_string(plan.size() + 2), {}});
    };
    for (int row = kBottom; row > 0; --row) extendRing(0, row);
    for (int column = 0; column < kRight; ++column) extendRing(column, 0);
    for (int row = 0; row < kBottom; ++row) extendRing(kRight, row);
    for (int column = kRight; column > 0; --column) extendRing(column, kBottom);
    plan.back().passWay = plan.front().key;

    const auto shortcut = [](int column) { return "A" + std::to_string(column); };
    // Index 4 is square "5", at column 0 and row 8 - 4 = 4, the row of the shortcut.
    plan[kMiddle].startWay = shortcut(1);
    for (int column = 1; column < kRight; ++column) {
        plan.push_back({shortcut(column), column, kMiddle, shortcut(column + 1), {}});
    }
    // Replaces the "A6" that the loop left behind. The index is 8 + 6 + 4 = 18, square "19", on
    // the right edge in the same row.
    plan.back().passWay = plan[kBottom + kRight + kMiddle].key;
    return plan;
}

}  // namespace myriad
