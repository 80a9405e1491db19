#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A `PerfabHomeRole`, which puts on the body of its kind when it starts.
Node RoleTemplate();

/// A `PerfabHomeLode`, likewise.
Node MonsterTemplate();

}  // namespace myriad
