#pragma once

#include "engine/animation/animator_controller.h"

namespace myriad {

enum class MonsterAvatar;

/// The states of one kind of monster. Any kind may be a boss in the tables, so all can revive and all call
/// for the award at their death.
AnimatorControllerPtr MonsterStates(MonsterAvatar avatar);

// Hidden until the monster dies.
inline constexpr char kDeathCloud[] = "cloud";
inline constexpr char kDeathThroes[] = "throes";  ///< The blasts that shake a boss before it bursts.

}  // namespace myriad
