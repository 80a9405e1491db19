#pragma once

#include <cstdint>

namespace myriad {

/// When the program's sources were last changed, in milliseconds since 1970 UTC. No true clock is earlier.
std::int64_t BuildUnixMilliseconds();

}  // namespace myriad
