#include "engine/ui/touch_area.h"

namespace myriad {

void TouchArea::OnPress(Vec2 point) {
    held = true;
    onPress(lastPoint = point);
}

void TouchArea::OnDrag(Vec2 point) { onDrag(lastPoint = point); }

void TouchArea::OnRelease(Vec2 point) {
    held = false;
    onRelease(point);
    if (Covers(point)) onTap(point);
}

void TouchArea::OnCancel() {
    held = false;
    onRelease(lastPoint);
}

}  // namespace myriad
