#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/gfx/painter.h"

namespace myriad {

/// A sprite in a camera's world, at its natural size.
class SpriteRenderer final : public Component {
public:
    /// False, and nothing is shown, when there is no such sprite.
    bool SetSprite(std::string_view path);
    const Sprite* GetSprite() const { return sprite; }

    /// The point of the picture that lies on the object, from (0, 0) at its top left to (1, 1).
    Vec2 pivot{0.5f, 0.5f};
    SpriteStyle style;

private:
    void OnDraw(Painter& painter, const DrawState& state) override;

    const Sprite* sprite = nullptr;
};

}  // namespace myriad
