#pragma once

#include "app/app_options.h"

namespace myriad {

/// How far the player has come when a trial begins.
enum class Progress { kNew, kMiddling, kLate };

/// Puts such a player's save into the empty data folder. No game may be running.
void WriteFirstSave(const AppOptions& options, Progress progress);

}  // namespace myriad
