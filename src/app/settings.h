#pragma once

#include <optional>
#include <string>
#include <vector>

#include "standins/video_faults.h"

namespace myriad {

/// The settings file. The fields are its keys, and each is optional.
struct Settings {
    struct GiftService {
        std::string url;      ///< "https://host"; the file must give it.
        std::string ca_file;  ///< A PEM file of one more authority to trust.
    };

    struct Store {
        int failed_logins = 0;  ///< How many logins the store's stand-in refuses before it accepts one.
    };

    /// Throws `std::runtime_error` with a line for each fault, which names the file and the key: a file that
    /// cannot be read or is no plain file, bad JSON, a key that is unknown or given twice, a value of the
    /// wrong form, a gift service without an HTTPS address.
    static Settings Load(const std::string& file);

    /// Each is "host" or "host:port". Unset, the public servers are asked.
    std::optional<std::vector<std::string>> time_servers;
    /// Unset, no gift code can be redeemed, unless the stand-in runs.
    std::optional<GiftService> gift_service;
    std::string group_url;
    std::string privacy_url;
    std::string account_url;
    VideoFaults video;
    Store store;
};

}  // namespace myriad
