/*
 * Keeps the crowd as one linked list per cell, threaded through `members` by index, and sums a
 * push away from close neighbours. Clear and then Add must run for the present positions before
 * WayOut is asked.
 */
#include "engine/paths/crowd_grid.h"

#include <cmath>
#include <utility>

namespace myriad {
namespace {

constexpr int kMostNoticedInCell = 4;

/// The push is at its full strength from this share of the spacing inwards.
constexpr float kFullPushDepth = 0.25f;

}  // namespace

void CrowdGrid::Clear() {
    // Resets only the cells in use, so the cost follows the crowd and not the area.
    for (const Member& member : members) newestInCell[member.cell] = kNobody;
    members.clear();
}

void CrowdGrid::Add(Vec2 point) {
    const int cell = cells.At(point);
    const int previous = std::exchange(newestInCell[cell], static_cast<int>(members.size()));
    members.push_back({point, cell, previous});
}

Vec2 CrowdGrid::WayOut(Vec2 point, float spacing) const {
    Vec2 push{0, 0};
    const auto [left, bottom] = cells.ColumnAndRow(point - spacing);
    const auto [right, top] = cells.ColumnAndRow(point + spacing);
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            int index = newestInCell[cells.At(column, row)];
            for (int seen = 0; index != kNobody && seen < kMostNoticedInCell; ++seen) {
                const Vec2 away = point - members[index].point;
                // Moves on before the tests below, so a skipped member cannot stall the loop.
                index = members[index].previousInCell;
                const float squared = glm::dot(away, away);
                if (squared == 0 || squared >= spacing * spacing) continue;
                const float distance = std::sqrt(squared);
                // With a spacing of 1, a neighbour at 0.9 pushes with 0.4 and one at 0.75 with 1.
                // Closer ones exceed 1, until the sum is capped below.
                push += away / distance * (1 - distance / spacing) / kFullPushDepth;
            }
        }
    }
    return push / std::max(1.f, glm::length(push));
}

}  // namespace myriad
