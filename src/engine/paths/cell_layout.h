/*
 * Maps points to cell numbers and back for a grid laid over a rectangle. Points are clamped to the
 * nearest column and row, so a lookup by point gives a valid index for arrays of Count() elements.
 */
#pragma once

#include <cmath>
#include <utility>

#include "engine/math/geometry.h"

namespace myriad {

/// A rectangle cut into square cells, numbered row by row. A point outside belongs to the nearest cell.
struct CellLayout {
    CellLayout(Rect area, float cellSize)
        : area(area), cellSize(cellSize), columns(Across(area.width)), rows(Across(area.height)) {}

    int Count() const { return columns * rows; }
    int At(int column, int row) const { return row * columns + column; }
    int At(Vec2 point) const {
        const auto [column, row] = ColumnAndRow(point);
        return At(column, row);
    }
    std::pair<int, int> ColumnAndRow(Vec2 point) const {
        return {Along(point.x - area.x, columns), Along(point.y - area.y, rows)};
    }
    Vec2 CentreOf(int cell) const {
        // The last column or row may stick out of the area, so its centre is pulled back in: a
        // width of 0.9 with cells of 0.4 makes 3 columns, and the last centre moves from 1.0 to
        // 0.9.
        return Inside(area.Min() + (Vec2{cell % columns, cell / columns} + 0.5f) * cellSize);
    }
    Vec2 Inside(Vec2 point) const {
        return {std::clamp(point.x, area.x, area.Max().x), std::clamp(point.y, area.y, area.Max().y)};
    }

    // The constructor computes `columns` and `rows` from `cellSize`, so that must stay declared
    // before them.
    Rect area;
    float cellSize;
    int columns;
    int rows;

private:
    int Across(float length) const { return std::max(1, static_cast<int>(std::ceil(length / cellSize))); }
    int Along(float offset, int count) const {
        // Clamping comes before the cast, so offsets far outside never reach the integer
        // conversion.
        return static_cast<int>(std::clamp(offset / cellSize, 0.f, static_cast<float>(count - 1)));
    }
};

}  // namespace myriad
