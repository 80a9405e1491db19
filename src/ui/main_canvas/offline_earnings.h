#pragma once

#include <cstdint>
#include <optional>

#include "state/save/save_offline_offer.h"

namespace myriad {

/// What an absence is worth; nothing for less than one offline tick.
std::optional<SaveOfflineOffer> OfflineEarningsFor(std::int64_t secondsAway);

/// Adds the currencies, equipment, fragments and eggs of an offer to the state, with a toast for each.
void PayOfflineEarnings(const SaveOfflineOffer& offer, bool isLookAD);
/// The first half of that: the money, evolution points and essence.
void PayOfflineCurrencies(const SaveOfflineOffer& offer, bool isLookAD);
/// The second: the equipment, fragments and eggs.
void PayOfflineDrops(const SaveOfflineOffer& offer, bool isLookAD);

}  // namespace myriad
