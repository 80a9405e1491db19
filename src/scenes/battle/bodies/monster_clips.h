#pragma once

#include "engine/animation/animator_controller.h"

namespace myriad {

enum class MonsterAvatar;

/// The states of one kind of monster. Any kind may be a boss in the tables, so all can revive and all call
/// for the award at their death.
AnimatorControllerPtr MonsterStates(MonsterAvatar avatar);

/// The cloud in which a monster goes; hidden until then.
inline constexpr char kDeathCloud[] = "cloud";

}  // namespace myriad
