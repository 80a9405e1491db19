#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The menu, a hidden `LayerMenu`, with the statistics and the gift-code panel that it opens.
Node MenuDialog();

}  // namespace myriad
