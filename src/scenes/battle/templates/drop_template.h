#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A `PerfabDropItem`.
Node DropTemplate();

}  // namespace myriad
