/*
 * Turns queued pointer and keyboard events into calls on widgets. Dispatch takes them in order and
 * Handle routes them: a press finds its target by hit test and keeps it in `pressed`, and later
 * moves and the release go to that target wherever the finger is. Wheel steps go to a scroll view
 * around the point, and the remaining kinds go to the field in `focus`. Held drops a target that
 * has been disabled since the press.
 */
#include "engine/ui/input.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace myriad {
namespace {

constexpr float kDragThreshold = 14;  ///< Canvas units that a finger may slip and still tap.
constexpr float kWheelStep = 96;

// Searches depth first, last child first, and tries the object itself after its children, so a
// later sibling wins over an earlier one and a child over its parent.
PointerTarget* TopmostIn(const Object& object, Vec2 point) {
    if (!object.IsActive()) return nullptr;
    const Box* box = object.GetBox();
    // A clipping box cuts off its whole subtree, so a widget scrolled out of view cannot be hit.
    if (box != nullptr && box->clips && !box->ScreenArea().Contains(point)) return nullptr;
    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PointerTarget* target = TopmostIn(**child, point)) return target;
    }
    PointerTarget* target = box != nullptr ? object.Get<PointerTarget>() : nullptr;
    return target != nullptr && target->IsEnabled() && target->Covers(point) ? target : nullptr;
}

/// The nearest scroll view at or above `target` that has anything to scroll.
ScrollView* ScrollViewAround(const PointerTarget* target) {
    // A view whose content fits is passed over, so the wheel or drag reaches a scrollable one
    // further out.
    for (const Object* object = target ? &target->Owner() : nullptr; object != nullptr;
         object = object->Parent()) {
        ScrollView* view = object->Get<ScrollView>();
        if (view != nullptr && view->MaxOffset() > 0) return view;
    }
    return nullptr;
}

}  // namespace

void Input::Dispatch() {
    // What a tap opens is started and laid out before the next press can land on it or behind it.
    std::size_t handled = 0;
    while (handled < queue.size()) {
        // A copy, because a widget that pushes an event while this one is handled may make the
        // queue reallocate.
        const InputEvent event = queue[handled++];
        Handle(event);
        // Later events wait for the next call: of press, release, press, the first call handles
        // two.
        if (event.kind == InputEvent::Kind::kRelease) break;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(handled));
}

PointerTarget* Input::HitTest(Vec2 point) { return TopmostIn(SceneTree::Instance()->Root(), point); }

std::optional<Rect> Input::TextEntryArea() const {
    if (!focus) return std::nullopt;
    return focus->GetBox().ScreenArea();
}

InputField* Input::Focus() const { return focus.Get(); }

void Input::SetFocus(InputField* field) {
    // The new focus is stored before the old field's edit ends, so listeners already see it.
    InputField* const before = std::exchange(focus, field).Get();
    if (before != nullptr && before != field) before->EndEdit();
}

void Input::Handle(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::kPress: return Press(event.position);
        case InputEvent::Kind::kMove: return Move(event.position);
        case InputEvent::Kind::kRelease: return Release(event.position);
        case InputEvent::Kind::kCancel: return Cancel();
        case InputEvent::Kind::kWheel:
            if (ScrollView* view = ScrollViewAround(HitTest(event.position))) {
                // Wheel turns away from the player lower the offset: two notches take off 192
                // units.
                view->ScrollTo(view->Offset() - event.notches * kWheelStep);
            }
            return;
        default:
            if (focus) focus->Edit(event);
    }
}

void Input::Press(Vec2 point) {
    Cancel();
    pressed = HitTest(point);
    pressPoint = point;
    // A press on the focused field keeps the focus. Ending an edit runs listeners that may disable
    // the new target, so Held is asked afterwards.
    if (pressed.Get() != focus.Get()) SetFocus(nullptr);
    if (PointerTarget* target = Held()) target->OnPress(point);
}

void Input::Move(Vec2 point) {
    PointerTarget* target = Held();
    if (target == nullptr) return;
    // Pressed at y 100, a finger at 114 still taps, while one at 115 hands the drag to the view.
    if (!target->KeepsDrag() && std::abs(point.y - pressPoint.y) > kDragThreshold) {
        if (PointerTarget* view = ScrollViewAround(target)) {
            Cancel();
            pressed = target = view;
            // Starting from the original press point lets the drag below include the distance
            // already slipped.
            target->OnPress(pressPoint);
        }
    }
    target->OnDrag(point);
}

void Input::Release(Vec2 point) {
    PointerTarget* target = Held();
    if (target == nullptr) return Cancel();
    // A dialog that opened under the held finger must not let the tap through to what it covers.
    if (target->Covers(point) && HitTest(point) != target) return Cancel();
    pressed = nullptr;
    target->OnRelease(point);
}

void Input::Cancel() {
    PointerTarget* target = Held();
    pressed = nullptr;
    if (target != nullptr) target->OnCancel();
}

PointerTarget* Input::Held() const { return pressed && pressed->IsEnabled() ? pressed.Get() : nullptr; }

}  // namespace myriad
