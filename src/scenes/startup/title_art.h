#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// Deep space over the whole of its parent.
Node StarrySky();
/// The mother ship with the four roles riding it, hovering at the centre of its parent.
Node CrewedShip();
/// The title picture: the logo, and the ship among the four worlds. The lower fifth is free for controls.
Node TitleArt();

}  // namespace myriad
