/*
 * Gathers the named colours that the theme's texts and surfaces and the screens' widgets share.
 */
#pragma once

#include "engine/math/color.h"

namespace myriad::palette {

// Relies on a default-built Color being white.
inline constexpr Color kWhite;
inline constexpr Color kLabel = Color::Hex(0xaab9ff);
inline constexpr Color kMoney = Color::Hex(0xffe680);
inline constexpr Color kEssence = Color::Hex(0xe9c8ff);
inline constexpr Color kGood = Color::Hex(0x8ff07a);
inline constexpr Color kBad = Color::Hex(0xff8a7a);
inline constexpr Color kSky = Color::Hex(0x6fc3ff);
inline constexpr Color kEdge = Color::Hex(0x5f78d8);
inline constexpr Color kWell = Color::Hex(0x0d1436);

}  // namespace myriad::palette
