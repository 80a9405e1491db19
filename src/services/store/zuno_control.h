#pragma once

#include "foundation/scene/scene_singleton.h"

namespace myriad {

/// Logs the player in at the store.
class ZUNOControl final : public SceneSingleton<ZUNOControl> {
public:
    /// Runs on the main thread, with (kSucceeded, 0, the user's id) or (kFailed, the store's code, its
    /// message).
    using Callback = std::function<void(int code, int error, const std::string& tip)>;
    static constexpr int kSucceeded = 0;
    static constexpr int kFailed = -1;

    /// A second call replaces the callback and logs in again.
    void InitSDK(Callback onResult);

private:
    class UnionFcmListenerProxy;

    Callback callback;
};

}  // namespace myriad
