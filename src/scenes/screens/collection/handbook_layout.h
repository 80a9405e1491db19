#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A scrolling list of the monsters.
Node HandbookEntries();

}  // namespace myriad
