/*
 * Scales the build stamp to milliseconds, widening it first so the product is computed in 64 bits.
 */
#include "foundation/time/build_time.h"

namespace myriad {

std::int64_t BuildUnixMilliseconds() { return std::int64_t{MYRIAD_BUILD_TIME} * 1000; }

}  // namespace myriad
