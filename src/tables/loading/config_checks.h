#pragma once

#include <string>
#include <vector>

namespace myriad {

class ConfigDescription;

/// Finds the values of indexed tables that would crash or hang the game. A name that refers to
/// nothing is no such fault, unless a rule cannot go on without its row.
std::vector<std::string> CheckConfig(const ConfigDescription& config);

}  // namespace myriad
