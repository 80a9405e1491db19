/*
 * Serves requests for a rewarded video and tells the requester what came of them. playAD grants at
 * once, refuses with a toast, or keeps the callback and shows the video. From then on the outcome
 * arrives as events, which a mailbox message carries to OnEvent and Tell turns into a code for the
 * requester. isShowing and isADAward remember between events what a close means.
 */
#include "services/video/ad_manager.h"

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "foundation/json/record_json.h"
#include "foundation/numbers/arithmetic.h"
#include "services/build_settings.h"
#include "services/video/ad_status.h"
#include "services/video/rewarded_video_sdk.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "tables/home_config.h"

namespace myriad {
namespace {

constexpr const char* kStillTrying = "正在努力加载广告，请稍后再试！！！";

RewardedVideoSdk& Sdk() { return *RewardedVideoSdk::Instance(); }

bool Refuse(const char* reason) {
    GameState().Host().PopText(reason);
    return false;
}

// A limit of zero or less turns this off. With a limit of 5, the fifth counted reward makes the
// next request skip its video.
bool HasWatchedEnoughToday() {
    const std::int64_t freeADCount = ConfigDescription::configHome().configAD.freeADCount;
    return freeADCount > 0 && GameState().saveAchievement().countADOneDay >= freeADCount;
}

void LogEvent(const VideoEvent& event) {
    // Indexed by VideoEvent::Kind, so the order must follow that enum: kClose is 7 and gives
    // "close".
    static constexpr const char* kNames[] = {"load",  "load failure", "start", "end",          "play failure",
                                             "click", "reward",       "close", "repeat reward"};
    const char* name = kNames[static_cast<int>(event.kind)];
    if (event.errorCode == 0) return LogInfo("Video event: {}", name);
    LogInfo("Video event: {} ({}: {})", name, event.errorCode, EscapeControls(event.message));
}

}  // namespace

void ADManager::OnStart() {
    if (isStartInit) initSDK();
}

void ADManager::initSDK() {
    if (std::exchange(isInitSDK, true)) return;
    Sdk().SetDebugLog(isDebug);
    Sdk().Start(BuildSettings::kVideoAppId, BuildSettings::kVideoAppKey);
    Sdk().Subscribe([mainThread = Mailbox::Instance()->MakeSender(),
                     handle = Bound(*this, &ADManager::OnEvent)](const VideoEvent& event) {
        // Copies the event, because the reference may end with the listener's call while OnEvent
        // runs later.
        mainThread.Post([handle, event] { handle(event); });
    });
    // Comes after Subscribe, so that the first load event finds a listener.
    Sdk().AutoLoad(BuildSettings::kVideoPlacementId);
}

ADManager::Status ADManager::CheckADStatus() const {
    const std::string text = Sdk().Status(BuildSettings::kVideoPlacementId);
    LogInfo("检查广告状态[{0}]", EscapeControls(text));
    if (text.empty()) return Status::kNone;
    try {
        const auto status = FromJson<ADStatus>(text);
        // Ready wins when both flags are set. Text that cannot be parsed counts as no video, so
        // callers may ask for a new load.
        return status.isReady ? Status::kReady : status.isLoading ? Status::kLoading : Status::kNone;
    } catch (const FormatError& error) {
        LogError("Bad video status: {}", EscapeControls(error.what()));
        return Status::kNone;
    }
}

void ADManager::LoadAD() {
    if (CheckADStatus() == Status::kNone) Sdk().AutoLoad(BuildSettings::kVideoPlacementId);
}

bool ADManager::CheckAD() {
    if (GameState().isFreeLookAD()) return true;
    if (!isInitSDK) return Refuse("广告初始化未完成，请稍后再试！！！");
    const Status status = CheckADStatus();
    if (status == Status::kReady) return true;
    if (status == Status::kLoading) return Refuse("广告加载中，请稍后再试！！！");
    if (loadAdCountTest <= 0) return Refuse("广告加载失败！！！");
    // Starting from 10, the first ten checks that find no video each ask for one; the eleventh is
    // refused outright.
    --loadAdCountTest;
    Sdk().AutoLoad(BuildSettings::kVideoPlacementId);
    return Refuse(kStillTrying);
}

bool ADManager::playAD(Callback requester) {
    // Decided before the SDK is looked at, so these grants work even when it was never started.
    if (GameState().isFreeLookAD() || ConfigDescription::configHome().configGame.isTestAPK) {
        GrantWithoutVideo(requester);
        return true;
    }
    if (!CheckAD()) return false;
    callback = requester;
    if (HasWatchedEnoughToday()) {
        GrantWithoutVideo(requester);
        return true;
    }
    if (CheckADStatus() != Status::kReady) return Refuse(kStillTrying);
    // Cleared because a reward left over from an earlier video would make this one close as
    // rewarded.
    isADAward = false;
    isShowing = true;
    Sdk().Show(BuildSettings::kVideoPlacementId);
    return true;
}

void ADManager::OnEvent(const VideoEvent& event) {
    LogEvent(event);
    switch (event.kind) {
        case VideoEvent::Kind::kReward: isADAward = true; [[fallthrough]];
        case VideoEvent::Kind::kAgainReward:
            Tell(kRewarded);
            lookAD();
            break;
        case VideoEvent::Kind::kClose:
            // Both flags are cleared before the requester is told, since it may start another
            // video from the callback and set them anew. A close that follows a play failure finds
            // isShowing false and tells nothing.
            if (std::exchange(isShowing, false)) Tell(std::exchange(isADAward, false) ? kClosed : kLeftEarly);
            break;
        case VideoEvent::Kind::kPlayFail:
            if (std::exchange(isShowing, false)) Tell(kFailed);
            break;
        default: break;
    }
}

void ADManager::Tell(int code) const {
    // A copy, since the requester may ask for another video.
    if (const Callback requester = callback) requester(code);
}

// Sends the same two codes as a video watched to its end, so requesters need no separate path, and
// counts towards the daily limit too.
void ADManager::GrantWithoutVideo(const Callback& requester) {
    if (requester) {
        requester(kRewarded);
        requester(kClosed);
    }
    lookAD();
}

void ADManager::lookAD() {
    SaveAchievement& counters = GameState().saveAchievement();
    counters.countAD = SaturatingAdd(counters.countAD, 1);
    counters.countADOneDay = SaturatingAdd(counters.countADOneDay, 1);
}

}  // namespace myriad
