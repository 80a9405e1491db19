#pragma once

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// The earnings of a time away as offered, before the video's factors and the reward multipliers. The offer
/// is kept until the player answers it, so that neither a kill nor a failed video loses it.
struct SaveOfflineOffer {
    int tickOffline = 0;  ///< None waits while this is 0.
    BigInteger offlineMoney;
    BigInteger offlineScore;
    BigInteger offlineEvolution;

    bool IsEmpty() const { return tickOffline <= 0; }
    /// One offer for two absences.
    void Add(const SaveOfflineOffer& other);
};

}  // namespace myriad
