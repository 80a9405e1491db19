/*
 * Fits a sprite to its box for drawing and tells the layout how much room it wants. Both depend on
 * KeepsShape, which rules out stretched and nine-sliced sprites.
 */
#include "engine/ui/image.h"

#include "engine/gfx/sprite_library.h"

namespace myriad {

bool Image::SetSprite(std::string_view path) {
    if (sprite == nullptr || sprite->path != path) SetSprite(SpriteLibrary::Instance()->Find(path));
    return sprite != nullptr;
}

void Image::SetSprite(const Sprite* newSprite) {
    const Vec2 before = NativeSize();
    sprite = newSprite;
    // Swapping sprites of equal size leaves the layout alone.
    if (NativeSize() != before) GetBox().ContentChanged();
}

Vec2 Image::NativeSize() const { return sprite != nullptr ? sprite->size : Vec2{0, 0}; }

void Image::OnDraw(Painter& painter, const DrawState& state) {
    DrawState own = state;
    own.grey |= grey;
    Rect area = GetBox().Area();
    if (fit == Fit::kSolid) return painter.FillRect(area, style.color, own);
    if (sprite == nullptr) return;
    if (KeepsShape()) {
        const Vec2 ratio = area.Size() / sprite->size;
        // For a square sprite of 100 in a box of 200 by 100 the ratios are 2 and 1: covering draws
        // it at 200 by 200, containing at 100 by 100.
        const float scale = fit == Fit::kCover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        area = Rect::Around({0, 0}, sprite->size * scale);
    }
    painter.DrawSprite(*sprite, area, style, own);
}

Vec2 Image::NaturalSize(float widthLimit) {
    if (sprite == nullptr || fit != Fit::kContain || !KeepsShape()) return {0, 0};
    // Shrinks to the limit but never enlarges.
    return sprite->size * std::min(widthLimit / sprite->size.x, 1.0f);
}

bool Image::KeepsShape() const { return fit != Fit::kStretch && style.border == Insets{}; }

}  // namespace myriad
