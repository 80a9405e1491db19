#pragma once

#include "engine/ui/node.h"

// The parts of the main screen. Each covers the screen, and binds itself to the main canvas.

namespace myriad {

class MainCanvasControl;

/// The screens that the buttons over the map open.
struct ShortcutTargets {
    Node signDay, missions, homeVideo, moneyBoard, essenceBoard, storehouse;
};

/// Money, essence and two buttons along the top of its parent.
Node CurrencyBar(Node firstButton, Node secondButton);
Node TopBar(MainCanvasControl& canvas);
Node TabBar(MainCanvasControl& canvas);
/// The buttons and buff icons over the map.
Node MapOverlay(MainCanvasControl& canvas, const ShortcutTargets& targets);
Node AutoFlyDialog(MainCanvasControl& canvas);
/// The skill panel, help pages, the offline replay, message boxes and toasts, in that order.
Node Popups(MainCanvasControl& canvas);
/// The icons that fly to the counters of `topBar`.
Node RunnerLayer(MainCanvasControl& canvas, Node topBar);

}  // namespace myriad
