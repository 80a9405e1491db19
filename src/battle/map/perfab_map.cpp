/*
 * Tells the waves where a teleporter stands and lights it, and at the start gives each one its
 * look from idMap.
 */
#include "battle/map/perfab_map.h"

#include "battle/map/perfab_home_map.h"
#include "engine/animation/animator.h"

namespace myriad {

Vec2 PerfabMap::PostionTeleporter(std::size_t idx) {
    Animator& teleporter = *animators.at(idx);
    teleporter.Play("on", 1);
    // Measured in the space of field, which the battle's points use.
    return teleporter.Owner().PositionIn(*Owner().FindAbove<PerfabHomeMap>()->field);
}

void PerfabMap::OnStart() {
    for (const Ref<Animator>& teleporter : animators) teleporter->SetInteger("id", idMap);
}

}  // namespace myriad
