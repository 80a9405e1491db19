#pragma once

#include "foundation/scene/scene_singleton.h"
#include "services/build_settings.h"

namespace myriad {

/// The game's account at the store that redeems gift codes.
class KovrinControl final : public SceneSingleton<KovrinControl> {
public:
    std::string clientid = BuildSettings::kGiftClientId;
    std::string serviceUrl;  ///< "https://host"; empty when this copy of the game has no gift service.
};

}  // namespace myriad
