#pragma once

#include <cstddef>
#include <limits>

#include "state/save/save_game_cultivation.h"

// What the player does with eggs, by the game clock. A refused action says why and changes nothing.

namespace myriad {

/// The slots that the player has earned.
int AmountIncubation();
/// Adds the records of newly earned slots. None is ever removed.
void OpenEggSlots();

/// Puts an egg into the first free slot, which must be among the first `slotsShown`.
bool PlaceEgg(const ConfigPetCultivation& kind,
              std::size_t slotsShown = std::numeric_limits<std::size_t>::max());

/// Starts the count of speed-ups anew on another calendar day.
void RenewSpeedUps(DateTime now);
bool HasSpeedUpsLeft();
/// The reward of a video that was started for the egg whose `time` is `due`. Silently false when that egg
/// has left the slot or the day's speed-ups are used up.
bool SpeedUpEgg(SaveCultivationPetEgg& slot, Ticks due);

/// The new pet, or null.
PetPtr HatchEgg(SaveCultivationPetEgg& slot);

}  // namespace myriad
