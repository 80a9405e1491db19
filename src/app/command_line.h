#pragma once

#include <functional>

#include "app/app_options.h"

namespace myriad {

/// Where an installation keeps the assets, or else where the build tree does.
std::string AssetsBesideProgram();

// Each reads a program's arguments, calls `run` and returns the exit status. A request for help, a wrong
// argument and whatever `run` throws end with a message in place of that.

/// The data folder defaults to the user's own, and the seed is new each time.
int RunWithGameOptions(int argc, const char* const* argv, const std::function<int(const AppOptions&)>& run);
/// Without `--data-dir` the data folder is a temporary one, so that no experiment touches the player's save.
int RunWithDriverOptions(int argc, const char* const* argv,
                         const std::function<int(const DriverOptions&)>& run);

}  // namespace myriad
