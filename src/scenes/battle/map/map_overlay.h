#pragma once

#include "engine/ui/node.h"

// The interface that belongs to a map. Each part is pinned within the room that the main screen leaves.

namespace myriad {

class PerfabHomeMap;

/// The level sign, the boss bar and the counters.
Node MapSigns(PerfabHomeMap& map);
Node WaveBanner();
Node DefeatBanner();
Node AwardPanel(PerfabHomeMap& map);

}  // namespace myriad
