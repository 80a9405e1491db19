#pragma once

#include <cstdint>

namespace myriad {

class Sitting;

/// Tells when a run has stopped getting anywhere.
class StallWatch {
public:
    /// Call it every few seconds, and evolve when it says so.
    bool IsTimeToEvolve(const Sitting& sitting);

private:
    /// The level at which the last stride ended, and when.
    std::int64_t mark = 0;
    double since = 0;
};

/// Buys the node that is cheapest for what it gives, until that one needs saving for.
void SpendPoints(Sitting& sitting);

}  // namespace myriad
