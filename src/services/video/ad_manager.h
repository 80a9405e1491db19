#pragma once

#include "foundation/scene/scene_singleton.h"

namespace myriad {

struct VideoEvent;

/// The game's only contact with the advertising network: keeps a rewarded video loaded, shows it, and
/// grants the reward without one where the player has earned that.
class ADManager final : public SceneSingleton<ADManager> {
public:
    /// Told `kRewarded`, then `kClosed`, always on the main thread; a repeat reward tells `kRewarded` again.
    /// A video that cannot play tells `kFailed`, and one closed before its reward `kLeftEarly`.
    using Callback = std::function<void(int code)>;
    static constexpr int kRewarded = 0;
    static constexpr int kClosed = 1;
    static constexpr int kFailed = 2;
    static constexpr int kLeftEarly = 3;

    /// Starts the network's SDK, once.
    void initSDK();
    /// Asks for a video again when none is ready or on its way.
    void LoadAD();
    /// Whether a video can be shown now; when not, a toast says why.
    bool CheckAD();
    /// False, after a toast, when the request is refused.
    bool playAD(Callback requester);
    bool playHomeAD(Callback requester) { return playAD(std::move(requester)); }

    bool isStartInit = true;
    bool isDebug = false;

private:
    enum class Status { kNone = -1, kReady, kLoading };

    void OnStart() override;

    Status CheckADStatus() const;
    void OnEvent(const VideoEvent& event);
    void Tell(int code) const;
    static void GrantWithoutVideo(const Callback& requester);
    static void lookAD();

    Callback callback;  ///< The requester of the video being shown.
    bool isInitSDK = false;
    bool isADAward = false;    ///< The video being shown has granted its reward.
    bool isShowing = false;    ///< A video has been asked for and has neither closed nor failed.
    int loadAdCountTest = 10;  ///< Reloads left for the player to ask for; never restored.
};

}  // namespace myriad
