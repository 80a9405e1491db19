#pragma once

#include "engine/ui/node.h"

namespace myriad {

/// A `PerfabGiftShow`: a tile over its caption, at most 140 wide.
Node GiftShowRow();

// Each of the dialogs covers its parent and starts hidden.

/// A `GetGiftContorl`.
Node GiftPopup();
/// A `LayerStorehouseGifts`.
Node StorehouseDialog();
/// A `GiftCodePanel`.
Node GiftCodeDialog();

}  // namespace myriad
