/*
 * Passes the colour of a drop on to its particle system.
 */
#include "battle/drops/weapon_particle_contorl.h"

#include "engine/particles/particle_system.h"

namespace myriad {

void WeaponParticleContorl::SetStartColor(Color color) { particleSystem->SetStartColor(color); }

}  // namespace myriad
