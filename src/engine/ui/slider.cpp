/*
 * Maps a pointer position to a value and back to a fill and knob. Changes pass through SetValue,
 * which rounds, clamps and reports only a real difference.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/bar.h"

namespace myriad {

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::SetValue(float newValue) {
    newValue = std::clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) != newValue) onChange(newValue);
}

void Slider::OnDrag(Vec2 point) {
    if (!IsInteractable()) return;
    const float x = Owner().WorldMatrix().Inverse().Apply(point).x;
    // Local x counts from the centre: with a travel of 200, x = 50 gives a share of 0.75.
    SetValue(min + (max - min) * (x / Travel() + 0.5f));
}

void Slider::OnBeforeDraw() {
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (fill) fill->SetValue(share);
    if (knob) knob->position.x = (share - 0.5f) * Travel();
}

float Slider::Travel() const {
    // At least 1, since OnDrag divides by it.
    return std::max(GetBox().Size().x - GetBox().GetFlow().padding.Sum().x, 1.0f);
}

}  // namespace myriad
