/*
 * Scrolls by placing the content at minus `offset`, which MoveTo keeps between 0 and MaxOffset.
 * Drags move the content at once and add up in `draggedThisFrame`; OnFrame turns that sum into a
 * speed while the finger is held, and lets the content glide to rest afterwards. OnBeforeDraw
 * derives the thumb from the same offset.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace myriad {
namespace {

constexpr float kFriction = 4;          ///< The speed falls by e every 1 / kFriction seconds.
constexpr float kRestingSpeed = 12;     ///< Canvas units a second.
constexpr float kFingerSmoothing = 25;  ///< How quickly the speed follows the finger, a second.
constexpr float kShortestThumb = 40;

}  // namespace

float ScrollView::MaxOffset() const {
    const float room = GetBox().Size().y - GetBox().GetFlow().padding.Sum().y;
    return std::max(content->GetBox()->Size().y - room, 0.0f);
}

void ScrollView::ScrollTo(float newOffset) {
    GetBox().Settle();
    velocity = 0;
    MoveTo(newOffset);
}

void ScrollView::ScrollIntoView(Box& target) {
    GetBox().Settle();
    const Rect view = GetBox().Area().Shrunk(GetBox().GetFlow().padding);
    const Rect wanted = Owner().WorldMatrix().Inverse().Bounds(target.ScreenArea());
    // In a view from 0 to 600, a box from 650 to 700 needs 100, the smaller of 650 and 100. A box
    // above the view gives a negative step, and one too tall for it is aligned by its top.
    const float below = std::max(wanted.Max().y - view.Max().y, 0.0f);
    ScrollTo(offset + std::min(wanted.y - view.y, below));
}

void ScrollView::OnAttach() {
    Box& box = Box::Of(Owner());
    box.clips = true;
    box.EditFlow().kind = Flow::Kind::kScroll;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    // Reset even when not held, so that no old movement leaks into the next press.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (held) {
        // Goes part of the way to the finger's speed: half at 0.02 seconds. The cap of 1 prevents
        // overshooting on long frames, and a zero delta would divide by zero.
        if (seconds > 0)
            velocity += (dragged / seconds - velocity) * std::min(kFingerSmoothing * seconds, 1.0f);
        return;
    }
    velocity = std::abs(velocity) < kRestingSpeed ? 0 : velocity * std::exp(-kFriction * seconds);
    // Also at rest, since the content may have shrunk.
    MoveTo(offset + velocity * seconds);
}

void ScrollView::OnBeforeDraw() {
    if (!thumb) return;
    const float range = MaxOffset();
    thumb->tint.a = range > 1 ? 1 : 0;
    if (range <= 1) return;
    Box& mark = *thumb->GetBox();
    const float track = GetBox().Size().y - mark.GetPlacement().margin.Sum().y;
    // A track of 400 with a range of 400 gives a thumb of 200.
    const float length = std::max(track * track / (track + range), kShortestThumb);
    mark.SetHeight(length);
    thumb->position.y = (track - length) * std::min(offset / range, 1.0f);
}

void ScrollView::OnPress(Vec2 point) {
    held = true;
    velocity = 0;
    fingerY = point.y;
}

void ScrollView::OnDrag(Vec2 point) {
    // Moving the finger up gives a positive distance, which raises the offset.
    const float moved = std::exchange(fingerY, point.y) - point.y;
    draggedThisFrame += moved;
    MoveTo(offset + moved);
}

void ScrollView::OnDisable() {
    held = false;
    velocity = 0;
}

void ScrollView::MoveTo(float newOffset) {
    offset = std::clamp(newOffset, 0.0f, MaxOffset());
    // Running into either end stops the glide.
    if (offset != newOffset) velocity = 0;
    content->position.y = -offset;
}

}  // namespace myriad
