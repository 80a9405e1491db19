#include "app/settings.h"

#include <stdexcept>

#include "tables/loading/record_reader.h"

namespace myriad {

BOOST_DESCRIBE_STRUCT(Settings::GiftService, (), (url, ca_file))
BOOST_DESCRIBE_STRUCT(Settings::Store, (), (failed_logins))
BOOST_DESCRIBE_STRUCT(VideoFaults, (), (fails_to_load, fails_to_play, rewards_twice))
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (time_servers, gift_service, group_url, privacy_url, account_url, video, store))

Settings Settings::Load(const std::string& file) {
    std::vector<std::string> faults;
    Settings settings;
    ReadJsonFile(file, settings, FaultPath(file, faults));
    if (faults.empty()) return settings;
    std::string lines = "The settings file is wrong:";
    for (const std::string& fault : faults) lines.append("\n  ").append(fault);
    throw std::runtime_error(lines);
}

}  // namespace myriad
