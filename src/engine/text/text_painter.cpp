/*
 * Paints laid-out text glyph by glyph from an atlas that is filled on demand. `Draw` picks a
 * raster scale from the zoom, decides whether texels can fall on pixels one to one, and sends the
 * lines through once for the outline, if there is one, and again for the faces. A `Pass` carries
 * these choices down with an atlas key that `DrawGlyph` completes. `SlotOf` rasterises only what
 * the atlas does not yet hold, so coarse zoom levels and rounded sizes keep the number of entries
 * low.
 */
#include "engine/text/text_painter.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/gfx/bitmap_filters.h"
#include "engine/gfx/sprite_library.h"
#include "engine/text/font.h"

namespace myriad {
namespace {

// The order is the N of `<sprite=N>`: 5 is the star.
constexpr std::string_view kInlineSprites[RichText::kSpriteCount] = {
    "icons/money",     "icons/essence", "icons/better",   "icons/worse",
    "icons/different", "icons/star",    "icons/fragment", "icons/big_fragment"};

/// In font sizes.
constexpr float kSpriteSize = 1.15f;
// The baseline is placed this far below the middle of the line, which is also where inline sprites
// are centred.
constexpr float kMiddleAboveBaseline = 0.38f;

/// Glyph sizes and outlines are rounded to this fraction of a pixel.
constexpr float kStepsPerPixel = 4;
constexpr float kLargestGlyph = 256;
// In quarter pixels this is 96, which fits the key's eight bits; a limit of 64 would no longer
// fit.
constexpr float kWidestOutline = 24;

// Rounds to the nearest step: 13.3 pixels become 53, that is 13.25 pixels. An outline thinner than
// an eighth of a pixel becomes 0 and is not drawn.
int Steps(float pixels, float most) {
    return pixels > 0 ? static_cast<int>(std::min(pixels, most) * kStepsPerPixel + 0.5f) : 0;
}

/// The multiple of its own size that text drawn at `zoom` is rasterised at.
float RasterZoom(float zoom) { return zoom < 0.55f ? 0.5f : zoom < 1.3f ? 1.f : 2.f; }

// The alpha of a colour tag multiplies that of the text, so coloured parts fade along with the
// rest.
Color ColorOf(Pixel pixel, float alpha) {
    const auto share = [](std::uint8_t byte) { return static_cast<float>(byte) / 255; };
    return {share(pixel.r), share(pixel.g), share(pixel.b), share(pixel.a) * alpha};
}

}  // namespace

/// One layer of a text: its outline or its face.
struct TextPainter::Pass {
    const Brush& brush;
    Atlas::Key key;     ///< Lacks only the character.
    float rasterScale;  ///< Texels to a unit of the object's space.
    bool crisp;         ///< Each texel is one pixel.
};

void TextPainter::Draw(const TextLayout& text, const Rect& area, const Brush& brush, float pixelScale) {
    const TextStyle& style = text.Style();
    if (text.Characters().empty() || style.color.a <= 0 || !(style.size > 0)) return;

    const Affine& transform = brush.Transform();
    const float zoom = std::max(glm::length(transform.xAxis), glm::length(transform.yAxis)) / pixelScale;
    // The second term caps the glyph size: at size 100, with a pixel scale of 2 and a raster zoom
    // of 2, the wanted 4 is cut to 2.56, giving 256 pixels.
    const float rasterScale = std::min(pixelScale * RasterZoom(zoom), kLargestGlyph / style.size);
    const auto matches = [&](float scale) { return std::abs(scale - rasterScale) < 0.002f; };
    Pass pass{brush,
              {.kind = style.bold ? Atlas::Key::Kind::kBoldGlyph : Atlas::Key::Kind::kGlyph,
               .scale = static_cast<std::uint16_t>(Steps(style.size * rasterScale, kLargestGlyph))},
              rasterScale,
              brush.IsUpright() && matches(transform.xAxis.x) && matches(transform.yAxis.y)};

    const auto drawLines = [&] {
        for (std::size_t line = 0; line < text.Lines().size(); ++line) {
            const Rect lineArea = text.LineArea(line, area);
            // The negative amount grows the area, so a line is still drawn when only its outline
            // reaches into view.
            if (brush.Reaches(lineArea.Shrunk(-style.outline))) DrawLine(text, line, lineArea, pass);
        }
    };
    // All outlines go first, so that none covers the face of its neighbour.
    pass.key.outline = static_cast<std::uint8_t>(Steps(style.outline * rasterScale, kWidestOutline));
    if (pass.key.outline != 0) drawLines();
    pass.key.outline = 0;
    drawLines();
}

void TextPainter::DrawLine(const TextLayout& text, std::size_t index, const Rect& lineArea,
                           const Pass& pass) {
    const TextStyle& style = text.Style();
    const TextLayout::Line& line = text.Lines()[index];
    const bool isOutline = pass.key.outline != 0;
    const Pixel plainInk =
        pass.brush.Ink(isOutline ? style.outlineColor * Color().WithAlpha(style.color.a) : style.color);

    const float middle = lineArea.Centre().y;
    Vec2 start{lineArea.x, middle + kMiddleAboveBaseline * style.size};
    // Crisp text starts on a whole pixel, since a fraction here would blur each of its glyphs.
    if (pass.crisp) start = glm::floor(pass.brush.Transform().Apply(start) + 0.5f);

    for (std::size_t i = line.begin; i < line.end; ++i) {
        const RichText::Character& character = text.Characters()[i];
        const float offset = text.Width(line.begin, i);
        if (!character.IsSprite()) {
            const bool colored = character.color && !isOutline;
            const Pixel ink = colored ? pass.brush.Ink(ColorOf(*character.color, style.color.a)) : plainInk;
            DrawGlyph(character.code, start, offset, ink, pass);
        } else if (!isOutline) {
            const Vec2 centre{lineArea.x + offset + text.Width(i, i + 1) / 2, middle};
            DrawInlineSprite(character.sprite, centre, style, pass.brush);
        }
    }
}

/// `lineStart` is on the baseline: in pixels for a crisp pass, and otherwise in the object's space.
void TextPainter::DrawGlyph(char32_t code, Vec2 lineStart, float offset, Pixel ink, const Pass& pass) {
    Atlas::Key key = pass.key;
    key.subject = code;
    const AtlasSlot& slot = SlotOf(key);
    if (!slot.texture) return;

    const Vec2 bearing(slot.left, slot.top);
    const Vec2 size(slot.size.width, slot.size.height);
    if (pass.crisp) {
        // Each offset is rounded from the line's start, so errors do not add up: 10.3 at scale 2
        // gives 21 pixels.
        const Vec2 from = lineStart + Vec2{std::floor(offset * pass.rasterScale + 0.5f), 0} + bearing;
        pass.brush.StampPixels({from.x, from.y, from.x + size.x, from.y + size.y}, *slot.texture, slot.area,
                               ink);
    } else {
        // Bearing and size are in texels, and dividing by the raster scale brings them into the
        // object's space.
        const Vec2 from = lineStart + Vec2{offset, 0} + bearing / pass.rasterScale;
        const Vec2 to = from + size / pass.rasterScale;
        pass.brush.Stamp({from.x, from.y, to.x, to.y}, *slot.texture, slot.area, ink);
    }
}

void TextPainter::DrawInlineSprite(int index, Vec2 centre, const TextStyle& style, const Brush& brush) {
    const Sprite* sprite = SpriteLibrary::Instance()->Find(kInlineSprites[index]);
    if (!sprite) return;
    // The longer side becomes 1.15 font sizes and the shape is kept: at size 20, a 40 by 20 sprite
    // is drawn 23 by 11.5.
    const Vec2 size = sprite->size * (kSpriteSize * style.size / std::max(sprite->size.x, sprite->size.y));
    sprites.Draw(*sprite, Rect::Around(centre, size), {.color = Color().WithAlpha(style.color.a)}, brush);
}

const AtlasSlot& TextPainter::SlotOf(const Atlas::Key& key) {
    if (const AtlasSlot* slot = atlas.Find(key)) return *slot;

    const bool bold = key.kind == Atlas::Key::Kind::kBoldGlyph;
    const GlyphPicture glyph =
        Font::Instance()->Source().Rasterize(key.subject, bold, key.scale / kStepsPerPixel);
    // Blanks are stored too, so that a space is not rasterised anew at every draw.
    if (glyph.picture.Empty()) return atlas.Add(key, {});

    // A face passes through as an outline of no width, which gives it the clear margin that filtering needs.
    const float radius = key.outline / kStepsPerPixel;
    AtlasSlot& slot = atlas.Add(key, Outlined(glyph.picture, radius));
    // The outlined picture has grown by the margin on each side, so its corner moves out by as
    // much and the glyph stays in place.
    slot.left = glyph.left - OutlineMargin(radius);
    slot.top = glyph.top - OutlineMargin(radius);
    return slot;
}

}  // namespace myriad
