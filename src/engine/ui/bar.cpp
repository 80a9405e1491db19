/*
 * Draws the sprite over the left part of its box by scaling the area's width with the value.
 */
#include "engine/ui/bar.h"

#include "engine/gfx/sprite_library.h"

namespace myriad {

void Bar::SetSprite(std::string_view path) { sprite = SpriteLibrary::Instance()->Find(path); }

void Bar::OnDraw(Painter& painter, const DrawState& state) {
    if (sprite == nullptr || value == 0) return;
    Rect area = GetBox().Area();
    area.width *= value;
    painter.DrawSprite(*sprite, area, style, state);
}

}  // namespace myriad
