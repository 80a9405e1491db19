/*
 * Reads the settings file into a `Settings`, gathers the faults as text and throws them together,
 * so that a player sees them in one go.
 */
#include "app/settings.h"

#include <stdexcept>

#include "tables/loading/record_reader.h"

namespace myriad {

// Reflection sees only the members listed in these macros, so a new field must be added here as
// well.
BOOST_DESCRIBE_STRUCT(Settings::GiftService, (), (url, ca_file))
BOOST_DESCRIBE_STRUCT(Settings::Store, (), (failed_logins))
BOOST_DESCRIBE_STRUCT(VideoFaults, (), (fails_to_load, fails_to_play, rewards_twice))
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (time_servers, gift_service, group_url, privacy_url, account_url, video, store))

namespace {

constexpr std::string_view kHttps = "https://";

/// The client speaks nothing but HTTPS, so that any other address would fail at every code.
void CheckGiftService(const Settings::GiftService& service, const FaultPath& at) {
    const FaultPath url = at / "url";
    // Returns at once, so that a missing address is not also reported for its beginning.
    if (service.url.empty()) return url.Report("must be given");
    url.Require(service.url.starts_with(kHttps) && service.url.size() > kHttps.size(),
                "must begin with https:// and a host");
}

}  // namespace

Settings Settings::Load(const std::string& file) {
    std::vector<std::string> faults;
    Settings settings;
    const FaultPath root(file, faults);
    ReadJsonFile(file, settings, root);
    // Checked only after a clean read: otherwise an address that failed to load would be reported
    // again as missing.
    if (faults.empty() && settings.gift_service)
        CheckGiftService(*settings.gift_service, root / "gift_service");
    if (faults.empty()) return settings;
    std::string lines = "The settings file is wrong:";
    for (const std::string& fault : faults) lines.append("\n  ").append(fault);
    throw std::runtime_error(lines);
}

}  // namespace myriad
