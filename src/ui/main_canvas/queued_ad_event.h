#pragma once

#include <functional>

namespace myriad {

/// A result of a rewarded video that waits for the main loop's next frame.
struct QueuedAdEvent {
    using Success = std::function<void()>;
    using Failure = std::function<void(int code)>;

    void DoEvent() const {
        if (codeEvent == 0 && successAction) successAction();
        if (codeEvent != 0 && failureAction) failureAction(codeEvent);
    }

    int codeEvent = 0;  ///< 0 is the reward.
    Success successAction;
    Failure failureAction;
};

}  // namespace myriad
