#pragma once

#include "engine/ui/node.h"

// Effects that play once and remove themselves. Blasts are drawn for a radius of one world unit.

namespace myriad {

// Hits.
Node SwordHitEffect();
Node PunchHitEffect();
Node PetalHitEffect();
Node TracerHitEffect();

// Blasts.
Node PlasmaBlastEffect();
Node DroneBlastEffect();
Node FireBlastEffect();
/// Covers the screen.
Node BigAttackEffect();

// On the ground, where a heavy blow lands.
Node GroundCrackEffect();
Node DustEffect();
Node RootsEffect();
Node FireStrikeEffect();

// Around a role.
Node RobotPullEffect();
Node HealEffect();
Node BurnEffect();
Node TransferEffect();
Node RoleDeathEffect();

}  // namespace myriad
