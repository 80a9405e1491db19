#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace myriad {

class Box;

/// A node of the scene tree. It is active while it and all its ancestors are shown.
class Object final : public Referable {
public:
    /// A new object outside the scene. Nothing in it wakes until it gets a parent in the scene; without one
    /// it is dropped at the end of the frame.
    static Object& Create(std::string name = {});
    Object& CreateChild(std::string name = {});

    /// The object and all below it go at the end of the frame, and work as before until then.
    void Destroy();
    void DestroyChildren();
    /// Whether `Destroy` was called on it or on an ancestor.
    bool IsDestroying() const;

    Object* Parent() const { return parent; }
    /// In drawing order. Do not add or move children while walking this list.
    const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
    /// Becomes the last child of `newParent` and keeps its local transform.
    void SetParent(Object& newParent);
    /// An index past the end makes it the last child, which is drawn on top.
    void SetSiblingIndex(std::size_t index);
    void BringToFront() { SetSiblingIndex(parent->children.size()); }
    /// The first descendant with that name, depth first, shown or not.
    Object* Find(std::string_view wanted) const;

    bool IsShown() const { return shown; }
    bool IsActive() const { return active; }
    void SetShown(bool show) {
        if (show != shown) ChangeShown(show);
    }
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    /// On an active object the new component wakes at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(new T(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The first T on this object or, depth first, below it.
    template <class T>
    T* FindBelow() const {
        T* match = Get<T>();
        for (std::size_t i = 0; match == nullptr && i < children.size(); ++i)
            match = children[i]->FindBelow<T>();
        return match;
    }
    /// The nearest T on this object or above it.
    template <class T>
    T* FindAbove() const {
        T* match = Get<T>();
        return match != nullptr || parent == nullptr ? match : parent->FindAbove<T>();
    }
    /// Every T on this object and below it, in tree order, shown or not.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<Component*> all;
        Collect(all);
        std::vector<T*> matches;
        for (Component* component : all) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    /// Null for an object that takes no part in layout.
    Box* GetBox() const { return box; }

    Affine LocalMatrix() const { return Affine::Compose(anchor + position, rotation, scale); }
    /// From this object's space to its world: that of the nearest camera above it, or else the canvas.
    Affine WorldMatrix() const { return ParentMatrix() * LocalMatrix(); }
    /// From the space in which the children stand to their world.
    Affine ChildrenMatrix() const;
    Vec2 WorldPosition() const { return ParentMatrix().Apply(anchor + position); }
    /// In the own space of `ancestor`, whatever moves that.
    Vec2 PositionIn(const Object& ancestor) const;
    void SetWorldPosition(Vec2 point) { position = ParentMatrix().Inverse().Apply(point) - anchor; }

    std::string name;
    /// In the parent's space. For a widget it is an offset from where the layout puts its centre.
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees: anticlockwise in the world, clockwise in the interface.
    Color tint;          ///< Multiplies all that is drawn here and below.
    Pose pose;           ///< Written by animators.
    /// Draws the children by `layer`, and within a layer those higher on the map first.
    bool sortsChildren = false;
    int layer = 0;

private:
    friend class Box;
    friend class Camera;
    friend class SceneTree;
    friend class TreePainter;

    Object() = default;

    /// Takes ownership. A plain pointer keeps the many instances of `Add` cheap to compile.
    Component& Attach(Component* component);
    std::unique_ptr<Object> Detach();
    void ChangeShown(bool show);
    void RefreshActive();
    void MarkActive(bool isActive, std::vector<Component*>& affected);
    void TellChildrenChanged();
    /// Disables, then destroys, the components of this object and of all below it.
    void Finish();
    void Collect(std::vector<Component*>& all) const;
    Affine ParentMatrix() const { return parent != nullptr ? parent->ChildrenMatrix() : Affine{}; }

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    Box* box = nullptr;
    Vec2 anchor{0, 0};  ///< Where the layout puts the centre.
    bool shown = true;
    bool active = false;
    bool destroying = false;
    bool finished = false;
    bool holdsWorld = false;  ///< Its children stand in a camera's world.
};

}  // namespace myriad
