#pragma once

#include "foundation/scene/scene_singleton.h"
#include "services/build_settings.h"

namespace myriad {

/// The game's account at the store that redeems gift codes.
class KovrinControl final : public SceneSingleton<KovrinControl> {
public:
    std::string clientid = BuildSettings::kGiftClientId;
    std::string serviceUrl;  ///< "https://host"; while it is empty every request fails.
};

}  // namespace myriad
