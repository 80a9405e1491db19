/*
 * Holds a sprite found by path and draws it around its object, converting canvas units to world
 * units.
 */
#include "engine/gfx/sprite_renderer.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_library.h"

namespace myriad {

bool SpriteRenderer::SetSprite(std::string_view path) {
    if (sprite == nullptr || sprite->path != path) sprite = SpriteLibrary::Instance()->Find(path);
    return sprite != nullptr;
}

void SpriteRenderer::OnDraw(Painter& painter, const DrawState& state) {
    if (sprite == nullptr) return;
    DrawState upright = state;
    // Flips y, because the painter puts a picture's top at the smaller y while the world's y
    // points up.
    upright.transform = state.transform * Affine::Compose({0, 0}, 0, Vec2{1, -1} / kCanvasPerWorldUnit);
    // A pivot of (0.5, 1) on a height of 80 puts the centre at y = -40, so the bottom edge rests
    // on the object.
    painter.DrawSprite(*sprite, Rect::Around((0.5f - pivot) * sprite->size, sprite->size), style, upright);
}

}  // namespace myriad
