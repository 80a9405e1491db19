/*
 * Carries out the chained steps that build a layout. A step changes the object at once and returns
 * a node for the same object, so copies of a node can be used interchangeably. Box steps write to
 * the placement or flow behind Box::Of, while text and toggle steps use Get to search the node and
 * what is below it. Get throws when nothing is found, so the component must be attached or adopted
 * before such a step.
 */
#include "engine/ui/node.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"

namespace myriad {
namespace {

// The field is a reference into the object, not into the copied node, so the write reaches the
// object. `Value` is a separate type, so the argument only has to be assignable to the field.
template <class Field, class Value>
Node Set(Node node, Field& field, Value value) {
    field = value;
    return node;
}

Placement& PlacementOf(Node node) { return Box::Of(node).EditPlacement(); }

template <class Field>
Node Restyled(Node node, Field TextStyle::*field, Field value) {
    Text& text = node.Get<Text>();
    // Changes a copy and hands it back, because SetStyle compares it with the current style to
    // decide whether the text must be laid out again. Writing to the style directly would bypass
    // that.
    TextStyle style = text.Style();
    style.*field = value;
    text.SetStyle(style);
    return node;
}

}  // namespace

Node Node::Adopt(std::initializer_list<Node> children) const {
    for (const Node child : children) child->SetParent(*object);
    return *this;
}

Node Node::Name(std::string_view name) const { return Set(*this, object->name, name); }

Node Node::Hidden() const {
    object->Hide();
    return *this;
}

Node Node::At(float x, float y) const { return Set(*this, object->position, Vec2{x, y}); }
Node Node::Scaled(float x, float y) const { return Set(*this, object->scale, Vec2{x, y}); }
Node Node::Rotated(float degrees) const { return Set(*this, object->rotation, degrees); }
Node Node::Tinted(Color color) const { return Set(*this, object->tint, color); }
Node Node::Layer(int layer) const { return Set(*this, object->layer, layer); }
Node Node::SortsChildren() const { return Set(*this, object->sortsChildren, true); }

Node Node::Width(float width) const { return Set(*this, PlacementOf(*this).width, width); }
Node Node::Height(float height) const { return Set(*this, PlacementOf(*this).height, height); }
Node Node::MinWidth(float width) const { return Set(*this, PlacementOf(*this).least.x, width); }
Node Node::MinHeight(float height) const { return Set(*this, PlacementOf(*this).least.y, height); }
Node Node::MaxWidth(float width) const { return Set(*this, PlacementOf(*this).most.x, width); }
Node Node::MaxHeight(float height) const { return Set(*this, PlacementOf(*this).most.y, height); }
Node Node::Grow(float share) const { return Set(*this, PlacementOf(*this).grow, share); }
Node Node::Margin(Insets margin) const { return Set(*this, PlacementOf(*this).margin, margin); }
// Padding lives in the flow, which arranges the box's own children; the margin lives in the
// placement, which concerns the box within its parent.
Node Node::Padding(Insets padding) const { return Set(*this, Box::Of(*object).EditFlow().padding, padding); }
Node Node::AlignX(Align align) const { return Set(*this, PlacementOf(*this).alignX, align); }
Node Node::AlignY(Align align) const { return Set(*this, PlacementOf(*this).alignY, align); }
Node Node::Pin(Align x, Align y) const {
    return Set(*this, PlacementOf(*this).floats, true).AlignX(x).AlignY(y);
}
Node Node::Clips() const { return Set(*this, Box::Of(*object).clips, true); }

Node Node::TextSize(float size) const { return Restyled(*this, &TextStyle::size, size); }
Node Node::TextColor(Color color) const { return Restyled(*this, &TextStyle::color, color); }
Node Node::Centred() const { return Restyled(*this, &TextStyle::align, TextAlign::kCentre); }
Node Node::RightAligned() const { return Restyled(*this, &TextStyle::align, TextAlign::kRight); }
Node Node::Wrapped() const { return Restyled(*this, &TextStyle::wrap, true); }
Node Node::Outlined(float width) const { return Restyled(*this, &TextStyle::outline, width); }

Node Node::OnTap(std::function<void()> action) const {
    // Only a touch area on the object itself counts here, and it comes before any button. Its tap
    // point is dropped, as the action takes none.
    if (auto* area = object->Get<TouchArea>()) {
        area->onTap.Add([action = std::move(action)](Vec2) { action(); });
    } else {
        Get<Button>().onClick.Add(std::move(action));
    }
    return *this;
}

Node Node::OnToggle(std::function<void(bool)> action) const {
    Get<Toggle>().onChange.Add(std::move(action));
    return *this;
}

Node Node::On() const {
    Get<Toggle>().SetOnSilently(true);
    return *this;
}

Node Node::Exclusive(bool allowsNone) const {
    auto& group = Attach<ToggleGroup>();
    group.allowsNone = allowsNone;
    // Toggles adopted after this step do not join the group, so it belongs after Add.
    for (Toggle* toggle : object->FindAll<Toggle>()) group.Add(*toggle);
    return *this;
}

Node Node::NameAfter(std::string_view expression, std::ptrdiff_t index) const {
    // A name that was given on purpose, or by an earlier binding, stays.
    if (!object->name.empty() || expression.empty()) return *this;
    // "screen.textTitle" gives "textTitle" and "this->rows" gives "rows". Without a separator,
    // find_last_of returns npos, and adding 1 wraps to 0, which keeps the whole expression. The
    // third element of `rows` is named "rows[2]".
    const std::string_view field = expression.substr(expression.find_last_of(".>") + 1);
    return Name(index < 0 ? std::string(field) : fmt::format("{}[{}]", field, index));
}

void Node::FailLookUp() const {
    // Get dereferences its pointer right after this call, so it must not return. BindAs looks up
    // the component before naming the node, so a failed binding reports the name from before it.
    throw std::logic_error(
        fmt::format("the layout node '{}' lacks a component that is asked of it", object->name));
}

}  // namespace myriad
