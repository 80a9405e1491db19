/*
 * Turns press state into looks and taps, and gathers a control's label from the texts below it.
 * Greying and sinking change only the draw state, so the layout is untouched.
 */
#include "engine/ui/control.h"

#include "engine/gfx/draw_state.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

void AppendTexts(const Object& object, std::string& label) {
    if (const Text* text = object.Get<Text>(); text != nullptr && !text->GetText().empty()) {
        if (!label.empty()) label += '\n';
        label += text->Plain();
    }
    for (const auto& child : object.Children()) {
        if (child->IsShown() && child->Get<Control>() == nullptr) AppendTexts(*child, label);
    }
}

}  // namespace

std::string Control::Label() const {
    std::string label;
    AppendTexts(Owner(), label);
    return label;
}

void Control::OnDrawState(DrawState& state) {
    if (!interactable) {
        // Grey alone would leave a gold button the brightest thing on the screen.
        state.grey = true;
        state.tint = state.tint * Color::Hex(0xb0b0b0);
    }
    if (!pressed || !sinks) return;
    constexpr float kSink = 3;
    const Vec2 size = GetBox().Size();
    // Moves each end of the longest side in by `kSink`: with a divisor of 200 the scale is 1 - 6 /
    // 200 = 0.97. The `kLeastHitSize` floor keeps a tiny control from collapsing.
    const float shrunk = 1 - 2 * kSink / std::max({size.x, size.y, kLeastHitSize});
    state.transform = state.transform * Affine::Compose({0, kSink}, 0, Vec2{shrunk});
    state.tint = state.tint * Color::Hex(0xe0e0e0);
}

void Control::OnRelease(Vec2 point) {
    pressed = false;
    // The release point decides, so a finger that slid off and came back still taps.
    if (interactable && Covers(point)) OnTapped();
}

}  // namespace myriad
