/*
 * Finds ways round circular obstacles. SetObstacles marks the blocked cells and drops old routes;
 * NextWaypoint fetches the route table for the goal's cell, searching on first use, and follows it
 * as far as InSight allows. Confine and InSight work on the exact circles, while the search sees
 * only cells.
 */
#include "engine/paths/walk_grid.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <queue>

namespace myriad {
namespace {

struct Move {
    int dx, dy, cost;
};

// Costs of 5 and 7 stand close to 1 and the square root of 2, which keeps the search in whole
// numbers.
constexpr std::array<Move, 8> kMoves{
    {{1, 0, 5}, {-1, 0, 5}, {0, 1, 5}, {0, -1, 5}, {1, 1, 7}, {1, -1, 7}, {-1, 1, 7}, {-1, -1, 7}}};

/// Blocked cells are dear, not forbidden, so that a route may start or end at an obstacle's very edge.
constexpr int kBlockedCostFactor = 40;

/// A walker sliding along an obstacle must still see along it.
constexpr float kSightTolerance = 0.02f;

/// Overlapping obstacles hand a point to each other; a few rounds settle it in the corner between them.
constexpr int kConfineRounds = 4;

bool Holds(const Circle& circle, Vec2 point, float margin) {
    const float radius = circle.radius + margin;
    const Vec2 offset = point - circle.centre;
    return glm::dot(offset, offset) < radius * radius;
}

Vec2 NearestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 line = to - from;
    const float lengthSquared = glm::dot(line, line);
    if (lengthSquared == 0) return from;
    return from + line * std::clamp(glm::dot(point - from, line) / lengthSquared, 0.f, 1.f);
}

}  // namespace

WalkGrid::WalkGrid(Rect area, float cellSize)
    : cells(area, cellSize), blocked(cells.Count()), routesByGoal(blocked.size()) {
    // Routes store cell numbers in 16 bits, so a larger grid would have its numbers cut short.
    assert(blocked.size() <= std::numeric_limits<Routes::value_type>::max());
}

void WalkGrid::SetObstacles(std::vector<Circle> circles) {
    // The comparison heeds order: the same circles listed differently count as a change and
    // discard the searches.
    if (circles == obstacles) return;
    obstacles = std::move(circles);
    for (int cell = 0; cell < cells.Count(); ++cell) {
        // The margin keeps the step between two free cells clear of the obstacle.
        blocked[cell] = std::ranges::any_of(obstacles, [&](const Circle& circle) {
            return Holds(circle, cells.CentreOf(cell), cells.cellSize / 2);
        });
        routesByGoal[cell].clear();
    }
}

Vec2 WalkGrid::Confine(Vec2 point) const {
    point = cells.Inside(point);
    for (int round = 0; round < kConfineRounds; ++round) {
        const Vec2 before = point;
        for (const Circle& circle : obstacles) {
            // Ignores points up to 0.01 inside the edge, so one just placed on the edge is not
            // moved again through rounding. InSight forgives twice that depth, so such a point
            // does not block its own view.
            if (!Holds(circle, point, -kSightTolerance / 2)) continue;
            Vec2 outwards = Normalized(point - circle.centre);
            // The very centre has no outward direction, so a fixed one is chosen.
            if (outwards == Vec2{0, 0}) outwards = {0, -1};
            point = cells.Inside(circle.centre + outwards * circle.radius);
        }
        if (point == before) break;
    }
    return point;
}

bool WalkGrid::InSight(Vec2 from, Vec2 goal) const {
    return std::ranges::none_of(obstacles, [&](const Circle& circle) {
        return Holds(circle, NearestOnSegment(from, goal, circle.centre), -kSightTolerance) &&
               !Holds(circle, goal, -kSightTolerance);
    });
}

Vec2 WalkGrid::NextWaypoint(Vec2 from, Vec2 goal) {
    const Routes& routes = RoutesTo(cells.At(goal));
    int cell = routes[cells.At(from)];
    while (routes[cell] != cell) {
        const int next = routes[cell];
        // Stops short of entering a blocked cell from a free one, and of the first centre out of
        // sight. The first cell after the start is taken without either test, so there is always
        // somewhere to go.
        if ((blocked[next] && !blocked[cell]) || !InSight(from, cells.CentreOf(next))) break;
        cell = next;
    }
    return cells.CentreOf(cell);
}

const WalkGrid::Routes& WalkGrid::RoutesTo(int goal) {
    Routes& routes = routesByGoal[goal];
    if (routes.empty()) {
        routes = Search(goal);
        ++searchCount;
    }
    return routes;
}

// Dijkstra's algorithm run outward from the goal, so the cell from which another is reached is
// also its next step towards the goal. Blocked cells can be crossed, hence every cell gets a
// route.
WalkGrid::Routes WalkGrid::Search(int goal) const {
    Routes routes(blocked.size(), static_cast<std::uint16_t>(goal));
    std::vector<int> costs(blocked.size(), std::numeric_limits<int>::max());
    using Entry = std::pair<int, int>;  // Cost so far, cell.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    costs[goal] = 0;
    open.emplace(0, goal);
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A cell is queued again whenever a cheaper way turns up; this skips the outdated entries.
        if (cost > costs[cell]) continue;
        for (const Move& move : kMoves) {
            const int x = cell % cells.columns + move.dx;
            const int y = cell / cells.columns + move.dy;
            // Column and row are tested apart, because a cell number alone would run on from the
            // end of one row into the next.
            if (x < 0 || x >= cells.columns || y < 0 || y >= cells.rows) continue;
            const int next = cells.At(x, y);
            // A straight step costs 5 on free ground and 200 when blocked, so a long detour still
            // wins over crossing an obstacle.
            const int nextCost = cost + move.cost * (blocked[next] ? kBlockedCostFactor : 1);
            if (nextCost >= costs[next]) continue;
            costs[next] = nextCost;
            routes[next] = static_cast<std::uint16_t>(cell);
            open.emplace(nextCost, next);
        }
    }
    return routes;
}

}  // namespace myriad
