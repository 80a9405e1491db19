#pragma once

#include "engine/animation/clip.h"

// The monsters' attacks. Each winds up, sends its code where the blow lands, and recovers.

namespace myriad {

/// Rears back and throws its whole body forward.
Clip LungeAttack();
/// A flying kick.
Clip KickAttack();
/// Both arms go up by `raised` degrees and come down on the ground.
Clip SlamAttack(float raised);
/// One stroke of a great sword.
Clip CleaveAttack();
/// Flings a shot from its crown.
Clip ThrowAttack();
/// Rears up and calls for help.
Clip SummonAttack();
/// Blinks, again and again, until the rules let it explode.
Clip FuseAttack();

Clip FireRainUltimate();
Clip TripleStrikeUltimate();

}  // namespace myriad
