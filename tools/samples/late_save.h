#pragma once

#include "foundation/time/date_time.h"

namespace myriad {

class GlobalRole;

struct LateSaveOptions {
    int roles = 9;
    /// The package may hold more than its capacity, as it does once a table has shrunk.
    int items = 300;
    int pets = 20;
    int mapLevel = 2000;
    int attributeLevel = 1000;
    /// The game was last played then, and its buffs and eggs started then.
    DateTime time{2026, 3, 20, 12};
};

/// Replaces the state by that of a player of many months: full equipment slots, upgraded items and pets,
/// every card and every node. It is built by the game's own rules from whatever tables are live, and draws
/// from the rules' random source. `Save` puts it on disk.
void BuildLateSave(GlobalRole& state, const LateSaveOptions& options = {});

}  // namespace myriad
