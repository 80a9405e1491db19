#pragma once

#include <cstdint>

namespace myriad {

/// How a value travels from one key to the next.
enum class Ease : std::uint8_t {
    kLinear,
    kIn,         ///< Starts slowly, as in a fall.
    kOut,        ///< Arrives slowly.
    kInOut,      ///< A sine: breathing, hovering, swinging.
    kInBack,     ///< Winds up backwards first.
    kOutBack,    ///< Overshoots and settles, as in a pop.
    kOutBounce,  ///< Lands and bounces.
    kStep,       ///< Holds the old value, then jumps.
};

/// The share of the way covered after the share `t` (0 to 1) of the time.
float Eased(Ease ease, float t);

}  // namespace myriad
