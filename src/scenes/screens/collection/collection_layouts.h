#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// The collection tab's page; hidden at first.
Node CollectionTab();
/// The screen of achievements, cards and the handbook that the tab opens; hidden at first.
Node CollectionScreen();

}  // namespace myriad
