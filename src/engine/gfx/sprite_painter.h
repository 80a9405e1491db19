#pragma once

#include "engine/gfx/atlas.h"
#include "engine/gfx/brush.h"
#include "engine/gfx/painter.h"

namespace myriad {

/// Draws sprites and plain rectangles, and brings their pixels into the atlas.
class SpritePainter {
public:
    explicit SpritePainter(Atlas& atlas) : atlas(atlas) {}

    void Draw(const Sprite& sprite, const Rect& area, const SpriteStyle& style, const Brush& brush);
    void Fill(const Rect& area, Color color, const Brush& brush);

private:
    const AtlasSlot& SlotOf(const Sprite& sprite, int halvings, bool grey);

    Atlas& atlas;
};

}  // namespace myriad
