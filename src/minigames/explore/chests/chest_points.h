#pragma once

#include <cstdint>

// The board's points, and the chests that they turn into.

namespace myriad {

/// A prize of `points` on a roll that staked `stake` dice, with the video bonus for as many of them as it
/// covers.
std::int64_t MultipliedPoints(std::int64_t points, std::int64_t stake);
/// Adds points, or takes them away down to 0, and stacks the chests that they complete.
void BankPoints(std::int64_t points);
/// The chests of all kinds.
std::int64_t AmountTreasureChest();

}  // namespace myriad
