#pragma once

#include <optional>
#include <string>
#include <vector>

namespace myriad {

/// The settings file. The fields are its keys, and each is optional.
struct Settings {
    /// Throws `std::runtime_error` with a line that names the file and what is wrong with it.
    static Settings Load(const std::string& file);

    /// Each is "host" or "host:port". Unset, the public servers are asked.
    std::optional<std::vector<std::string>> time_servers;
    std::string group_url;
    std::string privacy_url;
    std::string account_url;
};

}  // namespace myriad
