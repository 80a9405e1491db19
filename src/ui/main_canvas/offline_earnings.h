#pragma once

#include <optional>

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// What an absence is worth, before the video's factors and the reward multipliers.
struct OfflineEarnings {
    /// Nothing for less than one offline tick.
    static std::optional<OfflineEarnings> For(std::int64_t secondsAway);

    /// Adds the currencies, equipment, fragments and eggs to the state, with a toast for each.
    void Pay(bool isLookAD) const;

    int tickOffline = 0;
    BigInteger offlineMoney;
    BigInteger offlineScore;
    BigInteger offlineEvolution;
};

}  // namespace myriad
