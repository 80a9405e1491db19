#pragma once

#include <functional>
#include <string>

#include "engine/ui/node.h"

namespace myriad {

/// The page with a card for each mini-game; hidden at first.
Node GamesTab();
/// A mini-game's own top bar, pinned to its parent. Its counters lie where the flying coins land.
Node MiniGameTopBar(std::string helpKey, std::function<void()> onLeave);

}  // namespace myriad
