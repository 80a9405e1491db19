#pragma once

#include <cstdint>

#include "foundation/numbers/big_integer.h"
#include "foundation/time/date_time.h"

// The player's dice and the daily video bonus, apart from any widget.

namespace myriad {

inline constexpr int kDieFaces = 6;

/// From 1 to `kDieFaces`.
int RollDie();

/// Ordinary and golden dice. A stock stops at 0, and spending counts for the daily missions.
void AddGameCount(std::int64_t value);
void AddFreeGameCount(std::int64_t value);

/// In essence.
BigInteger DicePrice(int count);
/// The most that the shop offers at once: all that the player can pay for, or a round number when that is
/// many.
int MostDiceOffered();
/// False when the essence does not suffice.
bool BuyDice(int count);

bool CanWatchDiceVideo();
/// Golden dice and boosted rolls; nothing once the day's videos are used up.
void ClaimDiceVideoBonus();
/// Uses up boosted rolls, one for each die staked.
void SpendVideoBoost(std::int64_t stake);
/// Restarts the daily counters when `now` is on another day than the last restart.
void BeginExploreDay(DateTime now);

}  // namespace myriad
