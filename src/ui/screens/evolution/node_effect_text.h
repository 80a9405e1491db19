#pragma once

#include <string>

namespace myriad {

struct ConfigEvolutionHome;
struct ConfigEvolutionRole;

/// What a node grants at `level` and, below its top level, what the next one would.
std::string NodeEffectText(const ConfigEvolutionHome& row, int level);
std::string NodeEffectText(const ConfigEvolutionRole& row, int level);

}  // namespace myriad
