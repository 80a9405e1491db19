#pragma once

#include "engine/core/ref.h"
#include "services/video/rewarded_video_sdk.h"
#include "standins/event_thread.h"
#include "standins/video_faults.h"

namespace myriad {

/// Stands in for the advertising network: plays its own clip over the game.
class LocalVideoNetwork final : public RewardedVideoSdk, public Referable {
public:
    explicit LocalVideoNetwork(VideoFaults chosen = {}) : faults(chosen) {}

    void SetDebugLog(bool on) override { logsEvents = on; }
    void Start(const std::string& appId, const std::string& appKey) override;
    void Subscribe(Listener newListener) override { listener = std::move(newListener); }
    void AutoLoad(const std::string& placement) override;
    std::string Status(const std::string& placement) override;
    void Show(const std::string& placement) override;

private:
    enum class State { kStopped, kEmpty, kLoading, kReady, kShowing };

    void FinishLoading();
    void FinishShowing(bool watchedToTheEnd);
    void Reload();
    void Raise(VideoEvent::Kind kind, int errorCode = 0, std::string message = {});

    VideoFaults faults;
    State state = State::kStopped;  ///< Like all but `events`, for the main thread only.
    bool logsEvents = false;
    std::string placementId;
    Listener listener;
    EventThread events;
};

}  // namespace myriad
