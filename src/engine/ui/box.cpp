/*
 * Keeps a box's remembered measure and its arranged flag in step with edits. An edit clears both
 * from the box up through its ancestors, and Settle climbs to the topmost box and lays out from
 * there. BoxLayout comes back through Place, which goes no deeper where a child is already
 * arranged at the same size.
 */
#include "engine/ui/box.h"

#include "engine/core/object.h"
#include "engine/gfx/draw_state.h"
#include "engine/ui/box_layout.h"

namespace myriad {
namespace {

/// How far badges, shadows and outlines may reach beyond their box.
constexpr float kOverhang = 48;

}  // namespace

Box& Box::Of(Object& object) { return object.box != nullptr ? *object.box : object.Add<Box>(); }

Placement& Box::EditPlacement() {
    Invalidate();
    return placement;
}

Flow& Box::EditFlow() {
    Invalidate();
    return flow;
}

void Box::SetWidth(float width) {
    if (placement.width != width) EditPlacement().width = width;
}

void Box::SetHeight(float height) {
    if (placement.height != height) EditPlacement().height = height;
}

void Box::SetContent(BoxContent& newContent) {
    content = &newContent;
    Invalidate();
}

void Box::ContentChanged() {
    // With both lengths fixed, the content cannot alter the measure, so the layout stays valid.
    if (!placement.width || !placement.height) Invalidate();
}

void Box::Settle() {
    if (Box* parent = ParentBox()) return parent->Settle();
    if (!arranged) BoxLayout(*this).Arrange(BoxLayout(*this).Measure(placement.most.x));
}

Rect Box::ScreenArea() const { return Owner().WorldMatrix().Bounds(Area()); }

void Box::OnAttach() {
    Owner().box = this;
    Invalidate();
}

void Box::OnDrawState(DrawState& state) {
    // Labels in the world are laid out only here, so a battle that is not drawn never pays for them.
    if (!arranged) Settle();
    const Rect area = state.transform.Bounds(Area());
    if (clips) {
        state.clip = state.clip.Intersection(area);
    } else if (state.clip.Intersection(area.Shrunk(-kOverhang)).IsEmpty()) {
        state.clip = {};
    }
}

Box* Box::ParentBox() const { return Owner().parent != nullptr ? Owner().parent->box : nullptr; }

void Box::Invalidate() {
    // A hidden box takes no room in its parent, so the walk ends there and the ancestors keep
    // their layout.
    for (Box* box = this; box != nullptr; box = box->Owner().shown ? box->ParentBox() : nullptr) {
        box->measuredFor.reset();
        box->arranged = false;
    }
}

void Box::Place(const Rect& area) {
    Owner().anchor = area.Centre();
    // Children sit relative to the object's centre, so a mere move needs only the new anchor.
    if (!arranged || size != area.Size()) BoxLayout(*this).Arrange(area.Size());
}

}  // namespace myriad
