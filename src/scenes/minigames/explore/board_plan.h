#pragma once

#include <string>
#include <vector>

namespace myriad {

/// Where a square lies and where it leads. What it pays is in the table, under the same key.
struct SquarePlan {
    std::string key;
    int column = 0;  ///< From the left.
    int row = 0;     ///< From the top.
    std::string passWay;
    std::string startWay;  ///< The branch for a move that begins here; usually empty.
};

using BoardPlan = std::vector<SquarePlan>;

inline constexpr int kBoardColumns = 7;
inline constexpr int kBoardRows = 9;

/// "1" to "28" run clockwise round the edge from the bottom left; "A1" to "A5" cut across from "5" to "19".
BoardPlan RingWithShortcut();

}  // namespace myriad
