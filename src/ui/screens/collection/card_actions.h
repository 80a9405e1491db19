#pragma once

#include "state/progress/role_collection.h"

// What the player does with a card's chips. An action that is refused changes nothing.

namespace myriad {

/// The kind of chest that the chips of a finished card buy, one for one.
inline constexpr int kCardChestKind = 4;

enum class CardRise { kRefused, kFailed, kRaised };
/// One attempt at the next star, which spends its chips even when it fails.
CardRise RaiseCard(RoleCollection& card);

/// The chips that buy one of another card.
std::int64_t ConversionRate();
/// The chips of another card that this one's would buy, up to `most`.
std::int64_t ConvertibleChips(const RoleCollection& card, std::int64_t most);
/// Trades chips of a card at its top level for up to `most` of `target`. Returns the chips gained.
std::int64_t ConvertChips(RoleCollection& card, RoleCollection& target, std::int64_t most);

/// Trades all chips of a card at its top level for chests; those beyond the chests' cap are lost.
bool TurnChipsIntoChests(RoleCollection& card);

}  // namespace myriad
