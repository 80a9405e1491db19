#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"

namespace myriad {

/// The only clock that daily and timed rules trust.
struct NetworkTime {
    using Callback = std::function<void(DateTime)>;

    /// Asks the running game's time source. `done` runs later, on the main thread, with the first valid
    /// answer as a local time, or with DateTime::MinValue() when there is none.
    static void GetNetworkTimeAsyncPool(Callback done);
};

}  // namespace myriad
