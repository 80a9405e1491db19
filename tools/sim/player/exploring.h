#pragma once

namespace myriad {

class Sitting;

/// One visit to the dice board: takes the day's videos, spends part of the essence on dice, rolls them by
/// hand without betting, and opens the chests.
void Explore(Sitting& sitting);

}  // namespace myriad
