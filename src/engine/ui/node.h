#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/box.h"

namespace myriad {

/// `.BIND(screen.textTitle)` points a `Ref` field at the node and gives the object the field's name. The
/// field may be a `Ref<Object>`, a `Ref` to a component on the node or below it, or a vector of either, which
/// gets one more element and gives the name "field[i]".
#define BIND(...) BindAs(__VA_ARGS__, #__VA_ARGS__)

/// An object under construction, for writing a layout or a template nested as it appears. A node is a
/// pointer to its object: copies name the same one, and every step returns it for the next.
class Node {
public:
    /// A new empty object, with no box.
    Node() : object(&Object::Create()) {}
    explicit Node(Object& object) : object(&object) {}

    operator Object&() const { return *object; }
    Object* operator->() const { return object; }
    Ref<Object> Handle() const { return object; }

    template <class... Children>
    Node Add(Children... children) const {
        return Adopt({children...});
    }
    Node Adopt(std::initializer_list<Node> children) const;

    /// Adds a component and returns it, to be filled and bound to.
    template <class T, class... Arguments>
    T& Attach(Arguments&&... arguments) const {
        return object->Add<T>(std::forward<Arguments>(arguments)...);
    }
    /// Adds a component that needs no filling.
    template <class T, class... Arguments>
    Node With(Arguments&&... arguments) const {
        Attach<T>(std::forward<Arguments>(arguments)...);
        return *this;
    }
    /// The first T on the node or below it, which must exist.
    template <class T>
    T& Get() const {
        T* component = object->FindBelow<T>();
        if (component == nullptr) FailLookUp();
        return *component;
    }

    template <class T>
    Node BindAs(Ref<T>& field, std::string_view expression) const {
        if constexpr (std::is_same_v<T, Object>) {
            field = object;
        } else {
            field = Get<T>();
        }
        return NameAfter(expression, -1);
    }
    template <class T>
    Node BindAs(std::vector<Ref<T>>& fields, std::string_view expression) const {
        BindAs(fields.emplace_back(), {});
        return NameAfter(expression, std::ssize(fields) - 1);
    }

    Node Name(std::string_view name) const;
    Node Hidden() const;
    Node At(float x, float y) const;
    Node Scaled(float factor) const { return Scaled(factor, factor); }
    Node Scaled(float x, float y) const;
    Node Rotated(float degrees) const;
    Node Tinted(Color color) const;
    Node Layer(int layer) const;
    Node SortsChildren() const;

    // The box; see `Placement` and `Flow`.
    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Size(float side) const { return Size(side, side); }
    Node Width(float width) const;
    Node Height(float height) const;
    Node MinWidth(float width) const;
    Node MinHeight(float height) const;
    Node MaxWidth(float width) const;
    Node MaxHeight(float height) const;
    Node Grow(float share = 1) const;
    Node Margin(Insets margin) const;
    Node Padding(Insets padding) const;
    Node AlignX(Align align) const;
    Node AlignY(Align align) const;
    /// Takes the node out of its parent's flow and pins it over the parent; by default it covers it.
    Node Pin(Align x = Align::kStretch, Align y = Align::kStretch) const;
    Node Clips() const;

    // The node's first text.
    Node TextSize(float size) const;
    Node TextColor(Color color) const;
    Node Centred() const;
    Node RightAligned() const;
    Node Wrapped() const;
    Node Outlined(float width = 3) const;

    /// Listens to the node's own button or touch area, or else to the first button below it.
    Node OnTap(std::function<void()> action) const;
    template <class T, class Method, class... Arguments>
    Node OnTap(T& target, Method method, Arguments... arguments) const {
        return OnTap(Bound(target, method, arguments...));
    }
    /// Listens to the node's first toggle; the method gets `leading`, then the new state.
    Node OnToggle(std::function<void(bool)> action) const;
    template <class T, class Method, class... Leading>
    Node OnToggle(T& target, Method method, Leading... leading) const {
        return OnToggle(Bound(target, method, leading...));
    }
    /// Turns the node's first toggle on, silently.
    Node On() const;
    /// Makes one group of all toggles now below the node.
    Node Exclusive(bool allowsNone = false) const;

private:
    Node NameAfter(std::string_view expression, std::ptrdiff_t index) const;
    [[noreturn]] void FailLookUp() const;

    Object* object;
};

}  // namespace myriad
