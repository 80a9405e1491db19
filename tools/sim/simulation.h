#pragma once

#include <functional>
#include <string>

#include "sim/pacing.h"
#include "sim/sim_options.h"

namespace myriad {

/// Plays a new game on virtual time: one long sitting on the first day, then half an hour every morning and
/// every evening. `tell` gets a line about each evolution and each day.
Pacing Simulate(const SimOptions& options, const std::function<void(const std::string&)>& tell);

}  // namespace myriad
