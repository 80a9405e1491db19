#pragma once

#include "state/save/data_save.h"

namespace myriad {

/// Makes any parsed tree safe to play: drops null elements and missions without a row, and bounds levels,
/// indexes and counters. A save that the game wrote itself is left as it is; so are
/// items, cards, pets and nodes that the tables lack.
void RepairSave(DataSave& save);

}  // namespace myriad
