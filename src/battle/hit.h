#pragma once

namespace myriad {

/// Chooses the look of a floating number.
enum class HitCode { kPlain, kCritical, kOneBlow, kFar, kAll };

/// Where a change of a monster's hit points comes from, as far as that matters.
enum class HitSource {
    kOrdinary,
    kAreaAttack,  ///< What it kills never turns into a seed.
    kDrone,       ///< Counted apart in the statistics.
};

}  // namespace myriad
