#include "app/settings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "foundation/json/record_json.h"

namespace myriad {

BOOST_DESCRIBE_STRUCT(Settings, (), (time_servers, group_url, privacy_url, account_url))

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
