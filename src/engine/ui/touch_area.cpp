/*
 * Passes the pointer's events on as signals and remembers the last point, since a cancel brings
 * none.
 */
#include "engine/ui/touch_area.h"

namespace myriad {

void TouchArea::OnPress(Vec2 point) { onPress(lastPoint = point); }

void TouchArea::OnDrag(Vec2 point) { onDrag(lastPoint = point); }

void TouchArea::OnRelease(Vec2 point) {
    onRelease(point);
    if (Covers(point)) onTap(point);
}

void TouchArea::OnCancel() { onRelease(lastPoint); }

}  // namespace myriad
