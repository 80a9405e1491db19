#include "app/settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/json/record_json.h"

namespace myriad {

BOOST_DESCRIBE_STRUCT(Settings::GiftService, (), (url, ca_file))
BOOST_DESCRIBE_STRUCT(Settings::Store, (), (failed_logins))
BOOST_DESCRIBE_STRUCT(VideoFaults, (), (fails_to_load, fails_to_play, rewards_twice))
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (time_servers, gift_service, group_url, privacy_url, account_url, video, store))

Settings Settings::Load(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("Cannot open the settings file " + file);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return FromJson<Settings>(text.str());
    } catch (const std::exception& error) {
        throw std::runtime_error("The settings file " + file + " is wrong: " + error.what());
    }
}

}  // namespace myriad
