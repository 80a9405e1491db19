#pragma once

#include "engine/gfx/atlas.h"
#include "engine/gfx/brush.h"
#include "engine/gfx/sprite_painter.h"
#include "engine/text/text_layout.h"

namespace myriad {

/// Draws laid-out text, and brings its glyphs into the atlas.
///
/// Upright text at its own size is rasterised for the window's pixels and snapped to them. Text that is
/// turned or scaled stretches the glyphs of one of three sizes, so that animating it rasterises little.
class TextPainter {
public:
    TextPainter(Atlas& atlas, SpritePainter& sprites) : atlas(atlas), sprites(sprites) {}

    /// `pixelScale` is the window's pixels to a canvas unit.
    void Draw(const TextLayout& text, const Rect& area, const Brush& brush, float pixelScale);

private:
    struct Pass;

    void DrawLine(const TextLayout& text, std::size_t index, const Rect& lineArea, const Pass& pass);
    void DrawGlyph(char32_t code, Vec2 lineStart, float offset, Pixel ink, const Pass& pass);
    void DrawInlineSprite(int index, Vec2 centre, const TextStyle& style, const Brush& brush);
    const AtlasSlot& SlotOf(const Atlas::Key& key);

    Atlas& atlas;
    SpritePainter& sprites;
};

}  // namespace myriad
