#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/config_description.h"

namespace myriad {

/// The design data cannot be played. `what` has one line per fault.
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(std::vector<std::string> found);

    /// Each reads "home.json: configGame.doubleAD: what is wrong".
    const std::vector<std::string>& Faults() const { return faults; }

private:
    std::vector<std::string> faults;
};

/// Reads, indexes and checks the ten JSON files of a folder (assets/config). Throws `ConfigError`.
std::unique_ptr<ConfigDescription> LoadConfig(const std::filesystem::path& folder);

}  // namespace myriad
