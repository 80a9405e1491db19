/*
 * Adds a touch area to its owner and passes presses and drags on to the home land, which is looked
 * up anew at each event.
 */
#include "ui/main_canvas/layer_touch_control.h"

#include "battle/home_land.h"
#include "engine/ui/touch_area.h"

namespace myriad {

void LayerTouchControl::OnAttach() {
    auto& area = Owner().Add<TouchArea>();
    area.onPress.Add([](Vec2 point) {
        HomeLand::Instance()->OnClick(point);
        HomeLand::Instance()->OnTouchHold(point);
    });
    area.onDrag.Add([](Vec2 point) { HomeLand::Instance()->OnTouchHold(point); });
    area.onRelease.Add([](Vec2) { HomeLand::Instance()->OnTouchUp(); });
}

}  // namespace myriad
