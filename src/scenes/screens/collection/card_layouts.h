#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A `PerfabCollectionGroup`.
Node CardGroupRow();
/// A `LayerCollectionUpgrade` with its conversion window; hidden at first.
Node CardDialog();

}  // namespace myriad
