#pragma once

#include "engine/math/geometry.h"

// Where things are on every map, in world units. The origin lies `kHalfHeight` above the home panel; a
// screen that is taller than the shortest shows more sky.

namespace myriad::field_plan {

/// Half of the room between the top bar and the home panel on the shortest screen.
inline constexpr float kHalfHeight = 5.25f;

/// The muzzle of the ship's gun. Roles gather around it, which puts them behind the hull.
inline constexpr Vec2 kShip{0, -3.1f};
/// Low enough for a boss's head to stay below the level sign.
inline constexpr Vec2 kBossDoor{0, -0.1f};
/// Where monsters appear: clear of the ship, and between the shortcuts at the screen's edges.
inline constexpr Rect kWorkArea{-3.3f, -1, 6.6f, 3.5f};
inline constexpr Rect kWalkArea{-3.9f, -3.7f, 7.8f, 6.4f};
/// The middle of the backdrops.
inline constexpr Vec2 kBackdrop{0, 70.0f / 72};

}  // namespace myriad::field_plan
