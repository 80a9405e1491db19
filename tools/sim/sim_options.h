#pragma once

#include <cstdint>
#include <string>

namespace myriad {

/// What tells one simulated player from another.
struct SimOptions {
    std::string assetsFolder;
    /// Where the last save is left. It must not hold a save already. Empty: nowhere.
    std::string saveTo;
    std::uint64_t seed = 1;
    int days = 30;
    int firstSittingMinutes = 120;
    bool watchesVideos = true;
    /// The name of the only role kind that is hired. Empty: the kinds are kept in balance.
    std::string onlyKind;
};

}  // namespace myriad
