#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

class SwitchButton;
class Text;

/// The menu: the player's switches, the clock, and the ways to help, statistics and gift codes.
class LayerMenu final : public Component {
public:
    enum Code { kClose = 0, kQuit = 1, kCopyright = 10, kThanks = 11, kOpenGiftCode = 12 };

    void OnClick(int code);
    static void OpenInstructions(std::string_view name);
    /// Opens the link of `textLinks` under a point of the canvas.
    void OnPointerClick(Vec2 point);

    Ref<SwitchButton> buttonSound, buttonBGM, buttonEffect, buttonFE;
    Ref<Text> textTime;
    Ref<Text> textLinks;
    Ref<Object> contenGiftCode;

private:
    void OnWake() override;
    void OnFrame() override;
};

}  // namespace myriad
