#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace myriad {

class ConfigDescription;

/// Fills the tables from the ten files of a folder, and returns every fault of form that it meets:
/// a missing file, bad JSON, an unknown key or name, a wrong type, a number out of range.
std::vector<std::string> ReadConfigFiles(const std::filesystem::path& folder, ConfigDescription& config);

}  // namespace myriad
