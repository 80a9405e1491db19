#pragma once

#include "engine/animation/animator_controller.h"

namespace myriad {

// The states of each kind of role. An attack, or the brave's whole combo, fills one attack interval.

AnimatorControllerPtr BraveStates();
AnimatorControllerPtr FlowerStates();
AnimatorControllerPtr RobotStates();
AnimatorControllerPtr HunterStates();

/// The bubble that lights up around a robot when it is struck.
inline constexpr char kRobotShield[] = "shield";

}  // namespace myriad
