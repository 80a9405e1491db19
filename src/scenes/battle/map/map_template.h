#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A `PerfabHomeMap` with its own camera and signs, for a parent that covers the screen.
Node MapTemplate();

}  // namespace myriad
