#pragma once

#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

enum class Align { kStart, kCentre, kEnd, kStretch };

/// How a box places its children.
struct Flow {
    enum class Kind { kStack, kRow, kColumn, kGrid, kScroll };

    float gap = 0;
    Insets padding;
    /// Across a row or column, and both ways in a stack or grid cell. Unset, a row centres its children and
    /// the others stretch them. A child of fixed size is centred where it would be stretched.
    std::optional<Align> align;
    /// Along a row or column in which nothing grows; `kStretch` spreads the children apart.
    Align justify = Align::kStart;
    int columns = 1;  ///< Of a grid; they are equally wide.
    Kind kind = Kind::kStack;
};

/// What a box asks of its parent.
struct Placement {
    std::optional<float> width, height;  ///< Unset, the content decides.
    Vec2 least{0, 0};
    Vec2 most{std::numeric_limits<float>::infinity()};
    float grow = 0;  ///< Its share of the room that the others leave in a row or column.
    Insets margin;
    std::optional<Align> alignX, alignY;  ///< In place of the parent's `align`.
    /// Outside the flow: placed over the parent's whole area, and not counted in the parent's size.
    bool floats = false;
};

/// What gives a box a natural size besides its children.
class BoxContent {
public:
    virtual Vec2 NaturalSize(float widthLimit) = 0;

protected:
    ~BoxContent() = default;
};

/// The rectangle of an interface object, centred on the object, y down. Hidden boxes take no room. A box
/// without a parent box takes its natural size. Only what has changed is laid out again.
class Box final : public Component {
public:
    /// The object's box, added when it has none.
    static Box& Of(Object& object);

    const Placement& GetPlacement() const { return placement; }
    const Flow& GetFlow() const { return flow; }
    /// These two mark the layout as changed.
    Placement& EditPlacement();
    Flow& EditFlow();
    void SetWidth(float width);
    void SetHeight(float height);
    void SetContent(BoxContent& newContent);
    /// The content's natural size may have changed.
    void ContentChanged();

    /// Lays out now what has changed, in place of at the end of the frame.
    void Settle();
    Vec2 Size() const { return size; }
    /// In the object's own space.
    Rect Area() const { return Rect::Around({0, 0}, size); }
    Rect ScreenArea() const;

    bool clips = false;  ///< Nothing below it is drawn or touched outside its area.

private:
    friend class BoxLayout;

    void OnAttach() override;
    void OnChildrenChanged() override { Invalidate(); }
    void OnDrawState(DrawState& state) override;

    Box* ParentBox() const;
    void Invalidate();
    void Place(const Rect& area);

    Placement placement;
    Flow flow;
    BoxContent* content = nullptr;  ///< Another component of the same object.
    Vec2 size{0, 0};
    Vec2 measured{0, 0};
    std::optional<float> measuredFor;  ///< The width limit for which `measured` holds.
    bool arranged = false;
};

}  // namespace myriad
