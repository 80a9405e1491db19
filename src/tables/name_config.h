/*
 * Holds two separate word lists, family names and given names, as plain data.
 */
#pragma once

#include <string>
#include <vector>

namespace myriad {

struct ConfigName {
    std::vector<std::string> family;
    std::vector<std::string> name;  ///< Given names.
};

/// names.json
struct DescriptionNameGeneratorConfig {
    ConfigName configName;
};

}  // namespace myriad
