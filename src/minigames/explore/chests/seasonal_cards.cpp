/*
 * Picks the seasonal card that may replace a chest's own, and splits the chips of a large batch
 * into fixed seasonal parts. The constructor reads the network clock once and the draws work from
 * that snapshot, so an object kept into the next day still holds the old day's cards. A draw tries
 * the festival first, then the solar term, then the star sign, and ends with an empty string when
 * none comes up.
 */
#include "minigames/explore/chests/seasonal_cards.h"

#include "foundation/numbers/rate.h"
#include "foundation/vt_utils.h"
#include "minigames/explore/explore_data.h"
#include "tables/row_access.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr int kSolarTermRate = 500;
constexpr int kStarSignRate = 100;
constexpr std::int64_t kLeastChipsForShares = 100;

const ConfigCollectionFestival& Festival() {
    return ConfigDescription::configCollection().configCollection.collectionFestival;
}

bool IsCard(const std::string& key) { return GameState().FindRoleCollection(key) != nullptr; }

}  // namespace

SeasonalCards::SeasonalCards() {
    // Without a network time the members keep their defaults: no festival, no festival cards and
    // no names.
    if (!MainCanvasControl::isNetworkTime()) return;
    const DateTime now = MainCanvasControl::NowTime();
    isFestival = Festival().isOpen && Festival().inFestival(now);
    festivalCardsNotFull = Festival().ListCollectionNotFull(
        [](const std::string& card) { return GameState().CheckCollectionNotFull(card) != nullptr; });
    solarTerm = VTUtils::JieQi(now);
    starSign = VTUtils::Zodiac(now);
}

std::string SeasonalCards::DrawFestivalCard() const {
    const std::string* card = isFestival ? DrawEvenly(festivalCardsNotFull) : nullptr;
    return card != nullptr ? *card : "";
}

std::string SeasonalCards::DrawForChest(const std::string& festivalCard) const {
    if (!Festival().isOpen) return {};
    if (IsCard(festivalCard) && Festival().CanFestival()) return festivalCard;
    if (IsCard(solarTerm) && VTUtils::Random(kSolarTermRate, kRateOne)) return solarTerm;
    // Reached only when the solar term is no card or has missed its roll, so the star sign's real
    // chance can lie a little below its own rate.
    if (IsCard(starSign) && VTUtils::Random(kStarSignRate, kRateOne)) return starSign;
    return {};
}

std::string SeasonalCards::DrawForBatch() const {
    if (isFestival && Festival().CanFestival()) {
        if (std::string card = Festival().RandomCollection(); IsCard(card)) return card;
    }
    if (GameState().CheckCollectionFull(solarTerm) && VTUtils::Random(kSolarTermRate, kRateOne))
        return solarTerm;
    if (GameState().CheckCollectionFull(starSign) && VTUtils::Random(kStarSignRate, kRateOne))
        return starSign;
    return {};
}

std::vector<ChestLoot::Chips> SeasonalCards::SharesOf(std::int64_t chips) const {
    std::vector<ChestLoot::Chips> shares;
    if (chips < kLeastChipsForShares) return shares;
    const auto give = [&](const std::string& card, std::int64_t amount) {
        if (!card.empty() && amount > 0) shares.push_back({card, amount});
    };

    const std::int64_t festivalChips = ApplyRate(chips, Festival().percent);
    const std::int64_t cards = std::ssize(festivalCardsNotFull);
    for (std::int64_t i = 0; i < cards; ++i) {
        // The last card takes what the division leaves over, so no chip is lost: 11 festival chips
        // over 3 cards become 3, 3 and 5. With no cards the loop body never runs, so nothing is
        // divided by zero.
        give(festivalCardsNotFull[i], festivalChips / cards + (i == cards - 1 ? festivalChips % cards : 0));
    }
    give(solarTerm, ApplyRate(chips, kSolarTermRate));
    give(starSign, ApplyRate(chips, kStarSignRate));
    return shares;
}

}  // namespace myriad
