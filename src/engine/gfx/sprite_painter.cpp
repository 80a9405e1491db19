#include "engine/gfx/sprite_painter.h"

#include <cmath>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/gfx/bitmap_filters.h"
#include "engine/gfx/picture_source.h"
#include "engine/gfx/sprite_library.h"

namespace myriad {
namespace {

/// Filtering reads two texels each way. Where more than about two fall on a pixel, lines would flicker, so a
/// halved copy is drawn instead.
constexpr float kMostTexelsPerPixel = 2.2f;
/// Large pictures take most of the atlas and have no hairlines, so they are halved as soon as that leaves
/// about a texel to a pixel.
constexpr float kMostTexelsPerPixelWhenLarge = 1.9f;
constexpr float kLargeSide = 120;  ///< In canvas units.
constexpr int kMostHalvings = 2;

/// `stretch` is the size that the sprite is drawn at, as a multiple of its own.
int HalvingsFor(const Sprite& sprite, Vec2 stretch, const Affine& transform) {
    const float pixelsPerUnit =
        std::max(glm::length(transform.xAxis) * stretch.x, glm::length(transform.yAxis) * stretch.y);
    const bool isLarge = std::max(sprite.size.x, sprite.size.y) > kLargeSide;
    const float mostDensity = pixelsPerUnit * (isLarge ? kMostTexelsPerPixelWhenLarge : kMostTexelsPerPixel);
    int halvings = 0;
    for (float density = sprite.density; density > mostDensity; density /= 2) {
        if (++halvings == kMostHalvings) break;
    }
    return halvings;
}

/// A sprite along one of its axes: where its three slices meet in the area and in the texture.
struct Cuts {
    void Flip() {
        std::swap(source[0], source[3]);
        std::swap(source[1], source[2]);
        const float leading = area[1] - area[0];
        area[1] = area[0] + (area[3] - area[2]);
        area[2] = area[3] - leading;
    }

    /// Drops what lies beyond `limit` in the area.
    void EndAt(float limit) {
        for (int cut = 3; cut > 0 && area[cut] > limit; --cut) {
            const float length = area[cut] - area[cut - 1];
            if (limit > area[cut - 1]) {
                source[cut] = std::lerp(source[cut - 1], source[cut], (limit - area[cut - 1]) / length);
            }
            area[cut] = limit;
        }
    }

    std::array<float, 4> area;
    std::array<float, 4> source;
};

/// The borders are shares of the sprite. They end on whole texels and leave at least one to stretch.
std::array<float, 4> SourceCuts(float from, float to, int texels, float leading, float trailing) {
    const auto count = static_cast<float>(texels);
    const float first = std::min(std::round(leading * count), count - 1);
    const float second = std::max(count - std::round(trailing * count), first + 1);
    const float texel = (to - from) / count;
    return {from, from + first * texel, from + second * texel, to};
}

/// How far the borders shrink to fit the area: 1 when they need not.
float BorderScale(const Insets& border, const Rect& area) {
    const Vec2 sum = border.Sum();
    return std::min(sum.x > area.width ? area.width / sum.x : 1,
                    sum.y > area.height ? area.height / sum.y : 1);
}

void DrawSlices(const Sprite& sprite, const AtlasSlot& slot, const Rect& area, const SpriteStyle& style,
                const Brush& brush) {
    const Insets& border = style.border;
    const float scale = BorderScale(border, area);
    const Vec2 end = area.Max();
    Cuts across{{area.x, area.x + border.left * scale, end.x - border.right * scale, end.x},
                SourceCuts(slot.area.left, slot.area.right, slot.size.width, border.left / sprite.size.x,
                           border.right / sprite.size.x)};
    Cuts down{{area.y, area.y + border.top * scale, end.y - border.bottom * scale, end.y},
              SourceCuts(slot.area.top, slot.area.bottom, slot.size.height, border.top / sprite.size.y,
                         border.bottom / sprite.size.y)};
    if (style.flipX) across.Flip();
    if (style.flipY) down.Flip();
    if (style.fill < 1) across.EndAt(area.x + area.width * style.fill);

    const Pixel ink = brush.Ink(style.color);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (across.area[x] >= across.area[x + 1] || down.area[y] >= down.area[y + 1]) continue;
            brush.StampSnapped(
                {across.area[x], down.area[y], across.area[x + 1], down.area[y + 1]}, *slot.texture,
                {across.source[x], down.source[y], across.source[x + 1], down.source[y + 1]}, ink);
        }
    }
}

void DrawWhole(const AtlasSlot& slot, const Rect& area, const SpriteStyle& style, const Brush& brush) {
    Edges source = slot.area;
    if (style.flipX) std::swap(source.left, source.right);
    if (style.flipY) std::swap(source.top, source.bottom);
    const float fill = std::min(style.fill, 1.f);
    source.right = source.left + (source.right - source.left) * fill;
    brush.Stamp({area.x, area.y, area.x + area.width * fill, area.Max().y}, *slot.texture, source,
                brush.Ink(style.color));
}

}  // namespace

void SpritePainter::Draw(const Sprite& sprite, const Rect& area, const SpriteStyle& style,
                         const Brush& brush) {
    if (area.IsEmpty() || !(style.fill > 0) || style.color.a <= 0 || !brush.Reaches(area)) return;

    const bool sliced = style.border != Insets();
    const Vec2 stretch = sliced ? Vec2(BorderScale(style.border, area)) : area.Size() / sprite.size;
    const AtlasSlot& slot = SlotOf(sprite, HalvingsFor(sprite, stretch, brush.Transform()), brush.IsGrey());
    if (!slot.texture) return;
    if (sliced) {
        DrawSlices(sprite, slot, area, style, brush);
    } else {
        DrawWhole(slot, area, style, brush);
    }
}

void SpritePainter::Fill(const Rect& area, Color color, const Brush& brush) {
    if (area.IsEmpty() || color.a <= 0) return;
    const Atlas::Key key{Atlas::Key::Kind::kWhite};
    const AtlasSlot* white = atlas.Find(key);
    if (!white) white = &atlas.Add(key, Bitmap({16, 16}, {255, 255, 255, 255}));
    brush.StampSnapped({area.x, area.y, area.Max().x, area.Max().y}, *white->texture, white->area,
                       brush.Ink(color));
}

const AtlasSlot& SpritePainter::SlotOf(const Sprite& sprite, int halvings, bool grey) {
    const Atlas::Key key{.kind = grey ? Atlas::Key::Kind::kGreySprite : Atlas::Key::Kind::kSprite,
                         .scale = static_cast<std::uint16_t>(halvings),
                         .subject = sprite.id};
    if (const AtlasSlot* slot = atlas.Find(key)) return *slot;

    Bitmap picture = SpriteLibrary::Instance()->Source().Decode(sprite.path);
    if (picture.Empty()) LogError("unreadable sprite {}", EscapeControls(sprite.path));
    for (int done = 0; done < halvings; ++done) picture = Halved(picture);
    SpreadEdgeColors(picture);
    if (grey) std::transform(picture.begin(), picture.end(), picture.begin(), Greyed);
    return atlas.Add(key, picture);
}

}  // namespace myriad
