#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Bar;
class Node;
class Text;

/// The five seconds of animation that the video stand-in shows in place of an advertisement.
class VideoClip final : public Component {
public:
    struct Handlers {
        std::function<void()> onClick;
        std::function<void(bool watchedToTheEnd)> onEnd;
    };

    /// Covers the game until the clip ends or the player leaves it.
    static void Play(Handlers handlers);

private:
    void OnFrame() override;

    Node Layout();
    void ShowTimeLeft();
    void End(bool watchedToTheEnd);

    Handlers handlers;
    Ref<Text> textCountdown;
    Ref<Bar> barPlayed;
    double startedAt = 0;  ///< In real time: the game speed does not hurry the clip.
};

}  // namespace myriad
