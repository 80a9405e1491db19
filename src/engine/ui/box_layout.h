#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace myriad {

/// The arithmetic of one box's flow. Widths are settled first, and heights follow from them.
class BoxLayout {
public:
    explicit BoxLayout(Box& box) : box(box), flow(box.flow) {}

    /// The size that the box would like, no wider than `widthLimit` unless its width is fixed.
    Vec2 Measure(float widthLimit);
    /// Gives the box its size and places its children.
    void Arrange(Vec2 size);

private:
    /// The shown children in the flow, or those that float.
    std::vector<Box*> Children(bool floating) const;
    /// A child's size with its margins.
    static Vec2 Outer(Box& child, float widthLimit);
    float Gaps(std::size_t count) const;

    Vec2 MeasureChildren(float widthLimit) const;
    std::vector<float> RowWidths(const std::vector<Box*>& children, float width) const;
    std::vector<float> ColumnHeights(const std::vector<Box*>& children, Vec2 room) const;
    void ShareOut(const std::vector<Box*>& children, std::vector<float>& lengths, float room) const;
    float CellWidth(float width) const;
    std::vector<float> GridHeights(const std::vector<Box*>& children, float cellWidth) const;

    void ArrangeLine(const std::vector<Box*>& children, const Rect& inner) const;
    void ArrangeGrid(const std::vector<Box*>& children, const Rect& inner) const;
    static void PlaceIn(Box& child, const Rect& slot, Align alignX, Align alignY);

    Box& box;
    const Flow& flow;
};

}  // namespace myriad
