/*
 * Centres the object on the screen and fits its box to it, then settles the layout.
 */
#include "engine/ui/canvas.h"

#include "engine/gfx/screen.h"

namespace myriad {

void Canvas::OnLayout() {
    Cover();
    GetBox().Settle();
}

void Canvas::Cover() {
    const Vec2 size = Screen::Instance()->Size();
    Owner().position = size / 2.0f;
    GetBox().SetWidth(size.x);
    GetBox().SetHeight(size.y);
}

}  // namespace myriad
