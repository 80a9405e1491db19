#pragma once

#include <cstdint>
#include <vector>

#include "engine/paths/cell_layout.h"

namespace myriad {

/// A patch of ground that the centre of no walker may enter.
struct Circle {
    Vec2 centre{};
    float radius = 0;

    bool operator==(const Circle&) const = default;
};

/// The ground as a grid of cells, and the routes over it.
///
/// A search floods the whole grid from the goal's cell and is kept until the obstacles change, so a crowd
/// that chases one target pays for one search.
class WalkGrid {
public:
    WalkGrid(Rect area, float cellSize);

    /// Keeps the searches made so far when the obstacles are the same as before.
    void SetObstacles(std::vector<Circle> circles);

    /// The nearest point that is inside the area and outside every obstacle.
    Vec2 Confine(Vec2 point) const;

    /// Whether the straight line is free. An obstacle that holds `goal` is not in the way: it is the goal.
    bool InSight(Vec2 from, Vec2 goal) const;

    /// The farthest point of the shortest route to `goal` that can be reached in a straight line.
    Vec2 NextWaypoint(Vec2 from, Vec2 goal);

    /// Searches made since the grid was built.
    int SearchCount() const { return searchCount; }

private:
    /// For each cell, its neighbour on the shortest route to one goal; the goal leads to itself.
    using Routes = std::vector<std::uint16_t>;

    const Routes& RoutesTo(int goal);
    Routes Search(int goal) const;

    CellLayout cells;
    std::vector<Circle> obstacles;
    std::vector<std::uint8_t> blocked;
    std::vector<Routes> routesByGoal;  ///< Empty where nobody has asked.
    int searchCount = 0;
};

}  // namespace myriad
