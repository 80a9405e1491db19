#pragma once

#include <array>
#include <cstdint>

#include "engine/core/singleton.h"
#include "engine/math/geometry.h"

namespace myriad {

/// A seedable source (xoshiro256**) that gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Bits();
    /// Uniform in [min, max). Equal bounds give that value; reversed ones draw from (max, min].
    int Range(int min, int max) { return static_cast<int>(Range64(min, max)); }
    std::int64_t Range64(std::int64_t min, std::int64_t max);
    /// Uniform between the two bounds.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform in [0, 1).
    float Value();
    /// Uniform among the indexes of a list that is not empty.
    std::size_t Index(std::size_t count);
    Vec2 InsideUnitCircle();

private:
    std::array<std::uint64_t, 4> state;
};

/// The two sources of a running game. Looks have their own, so that they never move a rule's draws.
struct RandomSources : Singleton<RandomSources> {
    explicit RandomSources(std::uint64_t seed) : rules(seed), looks(~seed) { BecomeInstance(); }

    Random rules;
    Random looks;
};

inline Random& RuleRandom() { return RandomSources::Instance()->rules; }
inline Random& LookRandom() { return RandomSources::Instance()->looks; }

}  // namespace myriad
