/*
 * Spends a card's chips on a star attempt, on another card's chips or on chests. Each action tests
 * its conditions before it changes a balance; the two trades also require a card that exists and
 * has no next price.
 */
#include "ui/screens/collection/card_actions.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

bool IsFinished(const RoleCollection& card) { return card.isExist() && !card.NextCollectionPrice(); }

}  // namespace

CardRise RaiseCard(RoleCollection& card) {
    if (!card.CanUpgrade()) return CardRise::kRefused;
    card.AddChip(-card.ChipsLevel());
    int& failures = card.saveCollectionCard->countFails;
    if (!card.RandomUpgrade()) {
        failures = SaturatingAdd(failures, 1);
        return CardRise::kFailed;
    }
    failures = 0;
    card.SetLevel(card.Level() + 1);
    GameState().Calculate();
    return CardRise::kRaised;
}

std::int64_t ConversionRate() { return ConfigDescription::configCollection().configCollection.Conversion; }

std::int64_t ConvertibleChips(const RoleCollection& card, std::int64_t most) {
    // At a rate of 10, 57 chips buy 5, or 3 if `most` is 3. The test of the rate also prevents a
    // division by zero.
    return ConversionRate() > 0 ? std::min(card.Chips() / ConversionRate(), most) : 0;
}

std::int64_t ConvertChips(RoleCollection& card, RoleCollection& target, std::int64_t most) {
    const std::int64_t gained = ConvertibleChips(card, most);
    if (gained < 1 || !IsFinished(card)) return 0;
    target.AddChip(gained);
    // Only whole multiples are charged: for 5 gained at a rate of 10, 50 of 57 chips go and 7
    // stay.
    card.AddChip(-gained * ConversionRate());
    return gained;
}

bool TurnChipsIntoChests(RoleCollection& card) {
    if (!IsFinished(card) || card.Chips() <= 0) return false;
    if (!GameState().AddGameBox(kCardChestKind, card.Chips())) return false;
    card.SetChips(0);
    return true;
}

}  // namespace myriad
