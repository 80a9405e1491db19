/*
 * Hit-tests a box grown about its centre to a least size: 40 by 100 counts as 64 by 100.
 */
#include "engine/ui/pointer_target.h"

#include <glm/common.hpp>

namespace myriad {

bool PointerTarget::Covers(Vec2 point) const {
    const Rect area = GetBox().ScreenArea();
    return Rect::Around(area.Centre(), glm::max(area.Size(), Vec2{kLeastHitSize})).Contains(point);
}

}  // namespace myriad
