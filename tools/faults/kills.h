#pragma once

#include "app/app_options.h"

namespace myriad {

/// Starts a game that saves in every frame, ends it by SIGKILL at a random moment, and does so `count` times
/// on one data folder. Throws unless each start finds the last save that was finished or the one that was
/// being written, and nothing else piles up in the folder.
void RunKills(AppOptions options, int count);

}  // namespace myriad
