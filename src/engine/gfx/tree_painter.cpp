#include "engine/gfx/tree_painter.h"

#include <algorithm>

#include "engine/core/object.h"

namespace myriad {

void TreePainter::Draw(const Object& object, DrawState state) {
    if (!object.active || object.tint.a <= 0) return;
    state.transform = state.transform * object.LocalMatrix();
    state.tint = state.tint * object.tint;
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
        entries.push_back(
            {child->layer, state.transform.Apply(child->anchor + child->position).y, child.get()});
    }
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.screenY < b.screenY;
    });
    for (const Entry& entry : entries) Draw(*entry.object, state);
}

}  // namespace myriad
