#pragma once

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

/// Canvas units to a world unit: the world is 10 units across the screen.
inline constexpr float kCanvasPerWorldUnit = 72;

/// A window from the canvas into a world: the children of its object stand in world units with y up, and
/// the point `focus` appears at the object's own position.
class Camera final : public Component {
public:
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ScreenToWorld(Vec2 point) const;

    Vec2 focus{0, 0};

private:
    void OnAttach() override;
    void OnDrawState(DrawState& state) override;
    Affine View() const;
};

}  // namespace myriad
