#pragma once

#include <string_view>

#include "engine/gfx/painter.h"
#include "engine/ui/widget.h"

namespace myriad {

/// A nine-sliced sprite that covers a share of its box from the left and keeps its rounded end.
class Bar final : public Widget {
public:
    void SetSprite(std::string_view path);
    /// Clamped to [0, 1]; not-a-number reads as 0.
    void SetValue(float share) { value = share > 0 ? std::min(share, 1.0f) : 0; }
    float Value() const { return value; }

    SpriteStyle style;

private:
    void OnDraw(Painter& painter, const DrawState& state) override;

    const Sprite* sprite = nullptr;
    float value = 1;
};

}  // namespace myriad
