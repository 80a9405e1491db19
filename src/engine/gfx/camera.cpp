/*
 * Maps between world and screen by putting `View` in front of the owner's transform.
 */
#include "engine/gfx/camera.h"

#include "engine/core/object.h"
#include "engine/gfx/draw_state.h"

namespace myriad {

Vec2 Camera::WorldToScreen(Vec2 point) const { return (Owner().WorldMatrix() * View()).Apply(point); }

Vec2 Camera::ScreenToWorld(Vec2 point) const {
    return (Owner().WorldMatrix() * View()).Inverse().Apply(point);
}

void Camera::OnAttach() { Owner().holdsWorld = true; }

void Camera::OnDrawState(DrawState& state) { state.transform = state.transform * View(); }

Affine Camera::View() const {
    const Vec2 scale{kCanvasPerWorldUnit, -kCanvasPerWorldUnit};
    // The offset cancels the scaled focus, so the focus lands on the owner's origin. The negative
    // y scale turns upward in the world into upward on a canvas whose y runs down.
    return Affine::Compose(-focus * scale, 0, scale);
}

}  // namespace myriad
