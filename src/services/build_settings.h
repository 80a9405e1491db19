#pragma once

namespace myriad {

/// What identifies this game to outside services. Set when it is built, and never logged.
struct BuildSettings {
    static const char* const kVideoAppId;
    static const char* const kVideoAppKey;
    static const char* const kVideoPlacementId;
    static const char* const kStoreGameId;
    static const char* const kGiftClientId;
};

}  // namespace myriad
