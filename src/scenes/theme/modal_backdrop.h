#pragma once

#include "engine/ui/input.h"
#include "engine/ui/pointer_target.h"

namespace myriad {

/// Marks the dimmed ground of a `Modal`.
class ModalBackdrop final : public Component {
public:
    /// Whether one of them is uppermost at a point of the canvas.
    static bool Dims(Vec2 point) {
        const PointerTarget* uppermost = Input::HitTest(point);
        return uppermost != nullptr && uppermost->Owner().Get<ModalBackdrop>() != nullptr;
    }
};

}  // namespace myriad
