#pragma once

#include <string>
#include <vector>

#include "minigames/explore/chests/chest_opening.h"

namespace myriad {

/// The cards of the day that may take the place of a chest's own: the festival's, the solar term's and the
/// star sign's. There are none without a network time. Each draw gives a card of the collection, or "".
class SeasonalCards {
public:
    SeasonalCards();

    /// The one festival card that a single chest may give, among those that can still rise.
    std::string DrawFestivalCard() const;
    /// For a line of a single chest.
    std::string DrawForChest(const std::string& festivalCard) const;
    /// For a line of a batch that is too small for shares.
    std::string DrawForBatch() const;
    /// The fixed parts of a large batch's chips, whether or not the festival is on.
    std::vector<ChestLoot::Chips> SharesOf(std::int64_t chips) const;

private:
    bool isFestival = false;
    std::vector<std::string> festivalCardsNotFull;
    std::string solarTerm;
    std::string starSign;
};

}  // namespace myriad
