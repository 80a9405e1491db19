/*
 * Reads the tables, indexes them and checks them, and returns them only when neither reading nor
 * checking found a fault. Faults are gathered rather than thrown one at a time, so a single
 * `ConfigError` carries the whole list.
 */
#include "tables/config_loader.h"

#include <algorithm>

#include "tables/loading/config_checks.h"
#include "tables/loading/config_reader.h"

namespace myriad {
namespace {

std::string Report(const std::vector<std::string>& faults) {
    std::string report = "The design data cannot be played:";
    for (const std::string& fault : faults) report += "\n  " + fault;
    return report;
}

// The file is the text before the first colon, "home.json" in "home.json: configGame.doubleAD:
// ..."; a text without a colon comes back whole.
std::string_view FileOf(std::string_view fault) { return fault.substr(0, fault.find(':')); }

}  // namespace

// The base is built before the member, so `Report` reads `found` before it is moved from.
ConfigError::ConfigError(std::vector<std::string> found)
    : std::runtime_error(Report(found)), faults(std::move(found)) {}

std::unique_ptr<ConfigDescription> LoadConfig(const std::filesystem::path& folder) {
    auto config = std::make_unique<ConfigDescription>();
    const std::vector<std::string> misread = ReadConfigFiles(folder, *config);
    config->init();

    std::vector<std::string> faults = misread;
    for (std::string& fault : CheckConfig(*config)) {
        // The values of a file that was not read in full would only echo its first faults.
        if (std::ranges::count(misread, FileOf(fault), FileOf) == 0) faults.push_back(std::move(fault));
    }
    if (!faults.empty()) throw ConfigError(std::move(faults));
    return config;
}

}  // namespace myriad
