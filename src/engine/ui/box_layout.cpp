/*
 * Lays out a box in two passes. Measure finds the size wanted under a width limit, asking the
 * children in turn, and stores it in the box. Arrange takes the final size, divides the inner area
 * by the kind of flow and gives each child a slot through PlaceIn; that ends in Box::Place, which
 * arranges the child in turn when needed. Arranging runs the same width and height helpers again
 * with the real width, and the remembered measure saves work where the limit has not changed.
 */
#include "engine/ui/box_layout.h"

#include <cmath>
#include <glm/common.hpp>
#include <numeric>

#include "engine/core/object.h"

namespace myriad {
namespace {

using Kind = Flow::Kind;

float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }

// `kStretch` falls in with `kCentre` here, which is what centres a fixed-size child in a stretched
// slot. A negative spare gives a negative offset, so a centred child that is too large sticks out
// equally at both ends.
float Offset(Align align, float spare) {
    return align == Align::kStart ? 0 : align == Align::kEnd ? spare : spare / 2;
}

}  // namespace

Vec2 BoxLayout::Measure(float widthLimit) {
    const Placement& wish = box.placement;
    if (wish.width && wish.height) return {*wish.width, *wish.height};
    // A fixed width replaces the limit altogether. Otherwise `least` wins over both other bounds:
    // a limit of 100 with a least width of 150 measures at 150.
    const float limit = wish.width.value_or(std::max(std::min(widthLimit, wish.most.x), wish.least.x));
    // Only the latest limit is remembered, so measuring under another one replaces it. After
    // Invalidate the optional is empty and equals no limit.
    if (box.measuredFor == limit) return box.measured;

    const float innerLimit = std::max(limit - flow.padding.Sum().x, 0.0f);
    Vec2 natural = MeasureChildren(innerLimit);
    if (box.content != nullptr) natural = glm::max(natural, box.content->NaturalSize(innerLimit));
    natural = glm::clamp(natural + flow.padding.Sum(), wish.least, wish.most);

    box.measured = {wish.width.value_or(std::min(natural.x, limit)), wish.height.value_or(natural.y)};
    box.measuredFor = limit;
    return box.measured;
}

void BoxLayout::Arrange(Vec2 size) {
    box.size = size;
    box.arranged = true;
    const Rect inner = box.Area().Shrunk(flow.padding);
    const std::vector<Box*> children = Children(false);
    const Align align = flow.align.value_or(Align::kStretch);
    switch (flow.kind) {
        case Kind::kStack:
            for (Box* child : children) PlaceIn(*child, inner, align, align);
            break;
        case Kind::kScroll:
            for (Box* child : children) {
                // The slot is at least as high as the view and grows with the child: in a view 300
                // high, a child that needs 500 gets 500 and one that needs 100 gets 300.
                const float height = std::max(Outer(*child, inner.width).y, inner.height);
                PlaceIn(*child, {inner.x, inner.y, inner.width, height}, align, Align::kStretch);
            }
            break;
        case Kind::kRow:
        case Kind::kColumn: ArrangeLine(children, inner); break;
        case Kind::kGrid: ArrangeGrid(children, inner); break;
    }
    for (Box* child : Children(true)) PlaceIn(*child, box.Area(), Align::kStretch, Align::kStretch);
}

std::vector<Box*> BoxLayout::Children(bool floating) const {
    std::vector<Box*> boxes;
    for (const auto& child : box.Owner().Children()) {
        Box* childBox = child->GetBox();
        if (childBox != nullptr && child->IsShown() && childBox->placement.floats == floating) {
            boxes.push_back(childBox);
        }
    }
    return boxes;
}

Vec2 BoxLayout::Outer(Box& child, float widthLimit) {
    const Vec2 margins = child.placement.margin.Sum();
    // The margins come off the limit before measuring and are added back after, so callers can sum
    // the results without regard to margins.
    return BoxLayout(child).Measure(std::max(widthLimit - margins.x, 0.0f)) + margins;
}

float BoxLayout::Gaps(std::size_t count) const {
    return count > 1 ? flow.gap * static_cast<float>(count - 1) : 0;
}

Vec2 BoxLayout::MeasureChildren(float widthLimit) const {
    const std::vector<Box*> children = Children(false);
    Vec2 size{0, 0};
    switch (flow.kind) {
        case Kind::kStack:
        case Kind::kScroll:
            for (Box* child : children) size = glm::max(size, Outer(*child, widthLimit));
            break;
        case Kind::kRow: {
            const std::vector<float> widths = RowWidths(children, widthLimit);
            size.x = Sum(widths) + Gaps(children.size());
            for (std::size_t i = 0; i < children.size(); ++i) {
                // A child that did not grow is as high as it was under the full limit, which it remembers.
                const bool grows = children[i]->placement.grow > 0;
                size.y = std::max(size.y, Outer(*children[i], grows ? widths[i] : widthLimit).y);
            }
            break;
        }
        case Kind::kColumn:
            size.y = Gaps(children.size());
            for (Box* child : children) {
                const Vec2 outer = Outer(*child, widthLimit);
                size = {std::max(size.x, outer.x), size.y + outer.y};
            }
            break;
        case Kind::kGrid: {
            float cell = CellWidth(widthLimit);
            const std::vector<float> heights = GridHeights(children, cell);
            // Without a width limit the cell width is infinite too, so the widest child sets the
            // width of every column.
            if (std::isinf(cell)) {
                cell = 0;
                for (Box* child : children) cell = std::max(cell, Outer(*child, widthLimit).x);
            }
            // There is one gap fewer than columns: three cells of 50 with a gap of 10 give 60 * 3
            // - 10 = 170.
            size = {(cell + flow.gap) * static_cast<float>(flow.columns) - flow.gap,
                    Sum(heights) + Gaps(heights.size())};
            break;
        }
    }
    return size;
}

std::vector<float> BoxLayout::RowWidths(const std::vector<Box*>& children, float width) const {
    const bool bounded = !std::isinf(width);
    std::vector<float> widths;
    float flexible = 0;
    for (Box* child : children) {
        // In a bounded row a growing child starts from nothing and gets its width from ShareOut
        // alone. Without a bound there is no spare room to share, so it counts with its measured
        // width.
        widths.push_back(bounded && child->placement.grow > 0 ? 0 : Outer(*child, width).x);
        if (!child->placement.width) flexible += widths.back();
    }
    if (!bounded) return widths;

    // In a row that is too full, the children without a fixed width give way in proportion.
    const float excess = Sum(widths) + Gaps(children.size()) - width;
    // With a width of 200, no gaps, a fixed child of 80 and others of 100 and 60, the excess is 40
    // of 160 flexible, so the two shrink by a quarter to 75 and 45. The small tolerance keeps
    // rounding errors from shrinking a row that fits, and the second test prevents a division by
    // zero.
    if (excess > 0.01f && flexible > 0) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (!children[i]->placement.width) widths[i] *= std::max(1 - excess / flexible, 0.0f);
        }
    }
    ShareOut(children, widths, width);
    return widths;
}

// Unlike a row, a column that is too full is not squeezed: the children that do not grow keep
// their measured heights, and the growing ones stay at zero.
std::vector<float> BoxLayout::ColumnHeights(const std::vector<Box*>& children, Vec2 room) const {
    std::vector<float> heights;
    for (Box* child : children) heights.push_back(child->placement.grow > 0 ? 0 : Outer(*child, room.x).y);
    ShareOut(children, heights, room.y);
    return heights;
}

void BoxLayout::ShareOut(const std::vector<Box*>& children, std::vector<float>& lengths, float room) const {
    // Clamped at zero so that growing children never lose length when the room is overdrawn. A
    // spare of 90 between `grow` values of 1 and 2 adds 30 and 60.
    const float spare = std::max(room - Sum(lengths) - Gaps(children.size()), 0.0f);
    float shares = 0;
    for (const Box* child : children) shares += child->placement.grow;
    if (shares == 0) return;
    for (std::size_t i = 0; i < children.size(); ++i)
        lengths[i] += spare * children[i]->placement.grow / shares;
}

// The extra gap stands for the one missing after the last column: a width of 170 in three columns
// with a gap of 10 gives 180 / 3 - 10 = 50.
float BoxLayout::CellWidth(float width) const {
    return (width + flow.gap) / static_cast<float>(flow.columns) - flow.gap;
}

std::vector<float> BoxLayout::GridHeights(const std::vector<Box*>& children, float cellWidth) const {
    std::vector<float> heights;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Each row opens with a zero height and rises to its highest child; the last row may be
        // only partly filled.
        if (i % flow.columns == 0) heights.push_back(0);
        heights.back() = std::max(heights.back(), Outer(*children[i], cellWidth).y);
    }
    return heights;
}

void BoxLayout::ArrangeLine(const std::vector<Box*>& children, const Rect& inner) const {
    const bool isRow = flow.kind == Kind::kRow;
    const std::vector<float> lengths =
        isRow ? RowWidths(children, inner.width) : ColumnHeights(children, inner.Size());
    const float spare = (isRow ? inner.width : inner.height) - Sum(lengths) - Gaps(children.size());
    // Spreading needs two children, as the spare is divided by the gaps between them: a spare of
    // 60 among three children adds 30 to each gap. A lone child goes through Offset instead and is
    // centred.
    const bool spreads = flow.justify == Align::kStretch && children.size() > 1;
    const float gap = flow.gap + (spreads ? spare / static_cast<float>(children.size() - 1) : 0);
    const Align across = flow.align.value_or(isRow ? Align::kCentre : Align::kStretch);

    float along = spreads ? 0 : Offset(flow.justify, spare);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (isRow) {
            // The slot already has the child's length along the line, so it stretches in that
            // direction and the flow's alignment acts only across it.
            PlaceIn(*children[i], {inner.x + along, inner.y, lengths[i], inner.height}, Align::kStretch,
                    across);
        } else {
            PlaceIn(*children[i], {inner.x, inner.y + along, inner.width, lengths[i]}, across,
                    Align::kStretch);
        }
        along += lengths[i] + gap;
    }
}

void BoxLayout::ArrangeGrid(const std::vector<Box*>& children, const Rect& inner) const {
    const float width = CellWidth(inner.width);
    const std::vector<float> heights = GridHeights(children, width);
    const Align align = flow.align.value_or(Align::kStretch);
    float y = inner.y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t row = i / flow.columns;
        const std::size_t column = i % flow.columns;
        if (column == 0 && row > 0) y += heights[row - 1] + flow.gap;
        const float x = inner.x + (width + flow.gap) * static_cast<float>(column);
        PlaceIn(*children[i], {x, y, width, heights[row]}, align, align);
    }
}

void BoxLayout::PlaceIn(Box& child, const Rect& slot, Align alignX, Align alignY) {
    const Placement& wish = child.placement;
    const Rect room = slot.Shrunk(wish.margin);
    // The clamp may make the space larger than the room, when the child's `least` asks for more
    // than the slot has.
    const Vec2 space = glm::clamp(room.Size(), wish.least, wish.most);
    alignX = wish.alignX.value_or(alignX);
    alignY = wish.alignY.value_or(alignY);

    Vec2 size = space;
    if (alignX != Align::kStretch || alignY != Align::kStretch) {
        // Measured only when a direction is not stretched, and capped so that a child's natural
        // size stays within its space.
        const Vec2 natural = glm::min(BoxLayout(child).Measure(space.x), space);
        if (alignX != Align::kStretch) size.x = natural.x;
        if (alignY != Align::kStretch) size.y = natural.y;
    }
    // Fixed lengths win even over stretching, and Offset then shares what is left: a width of 60
    // in a room of 100 starts 20 in.
    size = {wish.width.value_or(size.x), wish.height.value_or(size.y)};
    child.Place({room.x + Offset(alignX, room.width - size.x), room.y + Offset(alignY, room.height - size.y),
                 size.x, size.y});
}

}  // namespace myriad
