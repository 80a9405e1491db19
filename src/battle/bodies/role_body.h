#pragma once

#include "battle/bodies/role_event.h"
#include "engine/core/template.h"

namespace myriad {

class Animator;

/// The look of one kind of role.
class RoleBody final : public RoleEvent {
public:
    /// Has the integers "status" and "frame"; a robot's also has the state "Shield" on layer 1.
    Ref<Animator> animator;
    Ref<Object> pointAttacked;  ///< Where shots start. No clip may move it.
    Template<> effectAttacked;  ///< Shown on a monster struck in melee; optional.

    Vec2 PointAttacked(const Object& role) const { return pointAttacked->PositionIn(role); }
};

}  // namespace myriad
