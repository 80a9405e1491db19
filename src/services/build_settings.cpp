/*
 * Each value comes from a macro that the build must define as a C string; with one undefined, this
 * does not compile.
 */
#include "services/build_settings.h"

namespace myriad {

const char* const BuildSettings::kVideoAppId = MYRIAD_VIDEO_APP_ID;
const char* const BuildSettings::kVideoAppKey = MYRIAD_VIDEO_APP_KEY;
const char* const BuildSettings::kVideoPlacementId = MYRIAD_VIDEO_PLACEMENT_ID;
const char* const BuildSettings::kStoreGameId = MYRIAD_STORE_GAME_ID;
const char* const BuildSettings::kGiftClientId = MYRIAD_GIFT_CLIENT_ID;

}  // namespace myriad
