#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer_target.h"

namespace myriad {

/// Reports the finger, with its point on the canvas. Without listeners it is a backdrop that only blocks.
class TouchArea final : public PointerTarget {
public:
    Signal<Vec2> onPress;
    Signal<Vec2> onDrag;
    Signal<Vec2> onRelease;  ///< Also when the press is cancelled.
    Signal<Vec2> onTap;      ///< A release inside the area.

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(Vec2 point) override;
    void OnCancel() override;

    Vec2 lastPoint{0, 0};
};

}  // namespace myriad
