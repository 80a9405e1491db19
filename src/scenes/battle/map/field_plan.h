#pragma once

#include "engine/math/geometry.h"

// Where things are on every map, in world units. The origin is midway between the top bar and the home
// panel, which on the shortest screen leave 5.25 units above and below it.

namespace myriad::field_plan {

/// The muzzle of the ship's gun. Roles gather around it, which puts them behind the hull.
inline constexpr Vec2 kShip{0, -3.1f};
/// Low enough for a boss's head to stay below the level sign.
inline constexpr Vec2 kBossDoor{0, -0.1f};
/// Where monsters appear: clear of the ship, and between the shortcuts at the screen's edges.
inline constexpr Rect kWorkArea{-3.3f, -1, 6.6f, 3.5f};
inline constexpr Rect kWalkArea{-3.9f, -3.7f, 7.8f, 6.4f};
/// The backdrops are centred on the whole screen.
inline constexpr Vec2 kBackdrop{0, -178.0f / 72};

}  // namespace myriad::field_plan
