#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace myriad {

/// A recipe for an object whose root carries a T. Assign it any function that makes such an object outside
/// the scene, such as a layout that returns a `Node`.
template <class T = Object>
class Template {
public:
    Template() = default;
    template <class Builder>
    requires std::is_invocable_r_v<Object&, Builder&> Template(Builder builder) : build(std::move(builder)) {}

    explicit operator bool() const { return static_cast<bool>(build); }

    /// A new copy as the last child of `parent`. It wakes at once and starts later, so the caller can fill
    /// it.
    T& Create(Object& parent) const { return Place(build(), parent); }
    /// The same, at a point of the parent's world.
    T& Create(Object& parent, Vec2 worldPosition) const {
        Object& object = build();
        object.position = parent.ChildrenMatrix().Inverse().Apply(worldPosition);
        return Place(object, parent);
    }

private:
    static T& Place(Object& object, Object& parent) {
        object.SetParent(parent);
        if constexpr (std::is_same_v<T, Object>) {
            return object;
        } else {
            return *object.Get<T>();
        }
    }

    std::function<Object&()> build;
};

}  // namespace myriad
