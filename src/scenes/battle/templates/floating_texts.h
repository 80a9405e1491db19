#pragma once

#include "engine/ui/node.h"

// Texts that rise from a point of the field and remove themselves.

namespace myriad {

/// A `PerfabHPUp`.
Node FloatingNumber();
/// A `PerfabHPUp` that is large, golden and lands with a thump.
Node FloatingCritical();
/// A `PerfabWorldMoney`.
Node FloatingMoney();

}  // namespace myriad
