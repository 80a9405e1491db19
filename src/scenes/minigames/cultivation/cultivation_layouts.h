#pragma once

#include <functional>

#include "engine/ui/node.h"

namespace myriad {

class SimgameCultivationControl;

/// The template of the pet game; it covers its parent.
Node PetGarden();

/// The garden's two rooms, hidden at first.
Node IncubationRoomDialog(SimgameCultivationControl& garden);
Node GrowRoomDialog(SimgameCultivationControl& garden);

/// A callback that shows or hides a room, with a sound that is heard in the garden.
std::function<void()> SwitchesRoom(Node room, bool show);
/// Stars that burst from the centre of the parent whenever they are shown.
Node StarBurst();

}  // namespace myriad
