#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"

namespace myriad {

struct VideoEvent {
    enum class Kind {
        kLoad,
        kLoadFail,
        kVideoStart,
        kVideoEnd,
        kPlayFail,
        kClick,
        kReward,
        kClose,
        kAgainReward
    };

    Kind kind;
    std::string placement;
    int errorCode = 0;  ///< This and the message come with the two failures.
    std::string message;
};

/// The advertising network as the game sees it. The program owns one; all calls come from the main thread.
class RewardedVideoSdk : public Singleton<RewardedVideoSdk> {
public:
    /// May be called on any thread.
    using Listener = std::function<void(const VideoEvent&)>;

    virtual ~RewardedVideoSdk() = default;

    virtual void SetDebugLog(bool on) = 0;
    virtual void Start(const std::string& appId, const std::string& appKey) = 0;
    virtual void Subscribe(Listener listener) = 0;
    /// Loads a video now, and again after each one that is shown.
    virtual void AutoLoad(const std::string& placement) = 0;
    /// An `ADStatus` as JSON, or the empty text.
    virtual std::string Status(const std::string& placement) = 0;
    virtual void Show(const std::string& placement) = 0;

protected:
    RewardedVideoSdk() { BecomeInstance(); }
};

}  // namespace myriad
