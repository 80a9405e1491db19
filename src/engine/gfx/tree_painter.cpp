/*
 * Walks an object tree depth first, handing the painter to each enabled component. `state` is
 * passed by value, so what an object changes reaches its own subtree and not its siblings.
 */
#include "engine/gfx/tree_painter.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace myriad {

void TreePainter::Draw(const Object& object, DrawState state) {
    if (!object.active) return;
    // A pose counts only in the frame it is stamped with; an older one is ignored.
    const Pose pose = object.pose.frame == Time::FrameCount() ? object.pose : Pose{};
    state.tint = state.tint * object.tint * pose.tint;
    if (state.tint.a <= 0) return;
    state.transform =
        state.transform * Affine::Compose(object.anchor + object.position + pose.offset,
                                          object.rotation + pose.rotation, object.scale * pose.scale);
    // A separate pass, so that every `OnDraw` sees the final state whatever the order of the
    // components.
    for (const auto& component : object.components) {
        if (component->enabled) component->OnDrawState(state);
    }
    if (state.clip.IsEmpty()) return;
    for (const auto& component : object.components) {
        if (component->enabled) component->OnDraw(painter, state);
    }
    if (object.sortsChildren) return DrawByDepth(object, state);
    for (const auto& child : object.children) Draw(*child, state);
}

void TreePainter::DrawByDepth(const Object& parent, const DrawState& state) {
    struct Entry {
        int layer;
        float screenY;
        const Object* object;
    };
    std::vector<Entry> entries;
    entries.reserve(parent.children.size());
    for (const auto& child : parent.children) {
        // Leaves out the pose's offset, so a passing movement does not reorder siblings.
        entries.push_back(
            {child->layer, state.transform.Apply(child->anchor + child->position).y, child.get()});
    }
    // Within a layer, what stands lower on the screen covers what is higher. Ties keep the order
    // of the children, which stops them from flickering.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.screenY < b.screenY;
    });
    for (const Entry& entry : entries) Draw(*entry.object, state);
}

}  // namespace myriad
