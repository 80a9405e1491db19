#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace myriad {

class Animator;
class Image;

/// A die that is thrown into view. Its owner hides the object again.
class TumblingDie final : public Component {
public:
    static std::string FaceSprite(int pips);

    /// `isQuick` takes the short clip "dice_opened" in place of "dice".
    void Throw(int pips, bool isQuick = false);

    Ref<Image> imagDice;
    Ref<Animator> animator;         ///< Each clip sends one event, when the result has been seen.
    std::function<void()> onShown;  ///< Called at that event.

private:
    void OnWake() override;
};

}  // namespace myriad
