#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A hidden `LayerHeadhunters`.
Node HeadhuntersDialog();

}  // namespace myriad
