#pragma once

namespace myriad {

class Sitting;

/// Achievements, missions and the day's award.
void ClaimRewards(Sitting& sitting);
/// Raises every card that has the chips, and trades those of finished cards for chests.
void RaiseCards(Sitting& sitting);

}  // namespace myriad
