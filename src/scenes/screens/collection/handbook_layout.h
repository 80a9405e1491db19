#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A column of cards, one for each monster.
Node HandbookEntries();

}  // namespace myriad
