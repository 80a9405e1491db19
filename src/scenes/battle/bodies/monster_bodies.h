#pragma once

#include <vector>

#include "battle/bodies/enemy_body_control.h"
#include "engine/core/template.h"

namespace myriad {

/// The look of each kind of monster, by avatar: on the map and in the pet garden. A body stands with its
/// feet on its object, in a camera's world.
const std::vector<Template<EnemyBodyControl>>& MonsterBodies();

}  // namespace myriad
