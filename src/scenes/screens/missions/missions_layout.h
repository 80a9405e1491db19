#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The daily missions; hidden at first.
Node MissionsDialog();

}  // namespace myriad
