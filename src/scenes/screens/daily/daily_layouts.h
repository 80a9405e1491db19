#pragma once

#include "engine/ui/node.h"

// The daily boards of the main screen. Each starts hidden and closes itself.

namespace myriad {

Node SignDayDialog();
Node HomeVideoDialog();
Node MoneyBoardDialog();
Node EssenceBoardDialog();

}  // namespace myriad
