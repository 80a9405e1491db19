#pragma once

#include <string_view>

#include "engine/ui/node.h"

namespace myriad {

/// An empty `PerfabPackageItem`, `side` units square; from 100 up it also shows its item's name.
/// `emptyIcon` is seen, dimmed, while it holds nothing.
Node ItemCell(float side, std::string_view emptyIcon = {});

}  // namespace myriad
