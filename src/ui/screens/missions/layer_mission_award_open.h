#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Text;

/// Offers an award once as it is, or threefold for a rewarded video.
class LayerMissionAwardOpen final : public Component {
public:
    enum Code { kPlain = 0, kVideo = 1 };

    /// `onChoice` can run more than once, as a video can reward twice.
    void Open(std::function<void(int code)> onChoice);
    void OnClick(int code);

    Ref<Text> text;

private:
    std::function<void(int code)> callback;
};

}  // namespace myriad
