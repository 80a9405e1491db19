/*
 * Keeps the object tree: who owns whom, how siblings are ordered and which nodes are active. A
 * parent owns its children, so a move hands ownership over through `Detach`. `active` caches the
 * outcome of an object's own flags and its parent's state, so moving, showing or finishing an
 * object calls `RefreshActive`, which updates the subtree before running component hooks.
 * Destruction takes two steps: `Destroy` only queues the object with the scene tree, which later
 * calls `Finish` and then detaches the object to free it.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/scene_tree.h"

namespace myriad {
namespace {

auto PlaceOf(std::vector<std::unique_ptr<Object>>& siblings, const Object* wanted) {
    // From the back, where an object that was just made stands.
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [wanted](const auto& sibling) { return sibling.get() == wanted; });
    // `base()` lies one past the match, hence the step back. `wanted` must be among the siblings.
    return std::prev(found.base());
}

}  // namespace

Object& Object::Create(std::string name) {
    return SceneTree::Instance()->Workbench().CreateChild(std::move(name));
}

Object& Object::CreateChild(std::string name) {
    Object& child = *children.emplace_back(new Object);
    child.name = std::move(name);
    child.parent = this;
    // Copied without running hooks, since the new child has no components yet.
    child.active = active;
    TellChildrenChanged();
    return child;
}

void Object::Destroy() {
    if (!std::exchange(destroying, true)) SceneTree::Instance()->Condemn(*this);
}

void Object::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

bool Object::IsDestroying() const { return destroying || (parent != nullptr && parent->IsDestroying()); }

void Object::SetParent(Object& newParent) {
    newParent.children.push_back(Detach());
    parent = &newParent;
    parent->TellChildrenChanged();
    RefreshActive();
}

void Object::SetSiblingIndex(std::size_t index) {
    auto& siblings = parent->children;
    const auto from = PlaceOf(siblings, this);
    const auto to = siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size() - 1));
    if (from == to) return;
    if (from < to) {
        // Moving A from 0 to 2 in A B C D rotates the first three, giving B C A D; the siblings
        // between shift by one and keep their order.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    parent->TellChildrenChanged();
}

Object* Object::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return child.get();
        if (Object* below = child->Find(wanted)) return below;
    }
    return nullptr;
}

Component& Object::Attach(Component* component) {
    components.emplace_back(component);
    component->owner = this;
    component->OnAttach();
    component->Wake();
    component->Refresh();
    return *component;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = PlaceOf(parent->children, this);
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->TellChildrenChanged();
    return self;
}

void Object::ChangeShown(bool show) {
    shown = show;
    parent->TellChildrenChanged();
    RefreshActive();
}

void Object::RefreshActive() {
    const bool wanted = shown && !finished && parent->active;
    if (wanted == active) return;
    // The whole subtree changes before any hook runs, and each step checks again: a hook may show or hide.
    std::vector<Component*> affected;
    MarkActive(wanted, affected);
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->Refresh();
}

void Object::MarkActive(bool isActive, std::vector<Component*>& affected) {
    active = isActive;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) {
        // A child hidden by its own flag is already inactive, with all below it, and stays so.
        if (child->shown) child->MarkActive(isActive, affected);
    }
}

void Object::TellChildrenChanged() {
    for (const auto& component : components) component->OnChildrenChanged();
}

void Object::Finish() {
    finished = true;
    RefreshActive();
    // Collected only now, because hooks run by `RefreshActive` may have changed the tree. Clearing
    // `awake` keeps `OnDestroy` from running twice.
    std::vector<Component*> all;
    Collect(all);
    for (Component* component : all) {
        if (std::exchange(component->awake, false)) component->OnDestroy();
    }
}

void Object::Collect(std::vector<Component*>& all) const {
    for (const auto& component : components) all.push_back(component.get());
    for (const auto& child : children) child->Collect(all);
}

Vec2 Object::PositionIn(const Object& ancestor) const {
    Vec2 point = anchor + position;
    // Stops before applying the ancestor's own matrix, so the result stays in its space. If
    // `ancestor` is not above, the walk goes on to the top.
    for (const Object* above = parent; above != nullptr && above != &ancestor; above = above->parent)
        point = above->LocalMatrix().Apply(point);
    return point;
}

Affine Object::ChildrenMatrix() const { return holdsWorld ? Affine{} : WorldMatrix(); }

}  // namespace myriad
