#pragma once

#include <vector>

#include "engine/paths/cell_layout.h"

namespace myriad {

/// Who stands near whom, at a cost that does not grow with the density of the crowd.
class CrowdGrid {
public:
    explicit CrowdGrid(Rect area) : cells(area, kCellSize), newestInCell(cells.Count(), kNobody) {}

    void Clear();
    void Add(Vec2 point);
    /// Where to go from `point` to leave those within `spacing` of it: at most 1 long, and the shorter the
    /// farther they are. Whoever stands on the very point is taken to be the asker.
    Vec2 WayOut(Vec2 point, float spacing) const;

private:
    static constexpr float kCellSize = 0.7f;

    static constexpr int kNobody = -1;

    struct Member {
        Vec2 point;
        int cell;
        int previousInCell;
    };

    CellLayout cells;
    std::vector<int> newestInCell;
    std::vector<Member> members;
};

}  // namespace myriad
