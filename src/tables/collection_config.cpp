/*
 * Looks up group bonuses, handles the dates and draws of the festival, and converts achievement
 * targets to numbers when the tables are loaded.
 */
#include "tables/collection_config.h"

#include "foundation/numbers/rate.h"
#include "tables/number_text.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

DateTime Midnight(const ConfigDataTime& date) { return {date.y, date.m, date.d}; }

}  // namespace

const ConfigCollectionGroupValue* ConfigCollectionGroup::ValueGroup(std::int64_t row) const {
    return RowAt(treesCollectionGroupValue, row);
}

// Both ends count, each at its midnight: a season from 1 to 8 May holds all of 7 May but only the
// first instant of 8 May.
bool ConfigCollectionFestival::inFestival(DateTime time) const {
    return Midnight(startTime) <= time && time <= Midnight(endTime);
}

// The comparison is strict, so a `percent` of 0 never turns a card.
bool ConfigCollectionFestival::CanFestival() const { return RuleRandom().Range(0, kRateOne) < percent; }

std::string ConfigCollectionFestival::RandomCollection() const {
    const std::string* card = DrawEvenly(trees);
    return card ? *card : std::string();
}

std::vector<std::string> ConfigCollectionFestival::ListCollectionNotFull(
    const std::function<bool(const std::string& card)>& canRise) const {
    std::vector<std::string> cards;
    std::ranges::copy_if(trees, std::back_inserter(cards), canRise);
    return cards;
}

void DescriptionCollectionConfig::init() {
    for (GroupAchievement& group : configAchievement.trees) {
        // Text that does not parse gives 0 instead of an error, because `big_value` may hold an
        // item rather than a number.
        for (ItemAchievement& step : group.trees) step.bigValue = ParseNumberText(step.big_value).value_or(0);
    }
    configMission.init();
}

}  // namespace myriad
