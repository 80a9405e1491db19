#pragma once

#include "engine/ui/node.h"

namespace myriad {

class MainCanvasControl;

/// A `PerfabGiftShow`: a tile over its caption, at most 184 wide.
Node GiftShowRow();

// Each of the dialogs covers its parent and starts hidden.

/// A `GetGiftContorl`.
Node GiftPopup();
/// A `LayerStorehouseGifts`.
Node StorehouseDialog(MainCanvasControl& canvas);
/// A `GiftCodePanel`.
Node GiftCodeDialog();

}  // namespace myriad
