/*
 * Merges two absences into one offer, with the time saturating instead of wrapping and the amounts
 * added up.
 */
#include "state/save/save_offline_offer.h"

#include "foundation/numbers/arithmetic.h"

namespace myriad {

void SaveOfflineOffer::Add(const SaveOfflineOffer& other) {
    tickOffline = SaturatingAdd(tickOffline, other.tickOffline);
    offlineMoney += other.offlineMoney;
    offlineScore += other.offlineScore;
    offlineEvolution += other.offlineEvolution;
}

}  // namespace myriad
