#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/settings.h"
#include "foundation/time/date_time.h"
#include "scenes/scene_list.h"

namespace myriad {

/// All that tells one run of the game from another.
struct AppOptions {
    std::string dataFolder;
    std::string assetsFolder;
    Settings settings;
    bool localServices = false;  ///< The outside services are stand-ins inside the process.
    std::uint64_t seed = 1;
    std::string scene = kFirstScene;
    /// What the network clock answers first, in place of any server; `DateTime::MinValue()` makes the
    /// query fail.
    std::optional<DateTime> fixedTime;
    /// Where the computer's own clock starts, in milliseconds since 1970 UTC, to move on with the frames;
    /// without it the machine's clock is taken.
    std::optional<std::int64_t> deviceTime;
};

/// A run without a window.
struct DriverOptions {
    AppOptions app{.fixedTime = DateTime(2026, 3, 20, 12)};
    int width = 720;  ///< Of the screen, in pixels.
    int height = 1280;
};

}  // namespace myriad
