#pragma once

#include "engine/core/component.h"

namespace myriad {

class Button;
class Text;

/// The sign-in board: one rewarded video a calendar day extends the streak.
class LayerSignDay final : public Component {
public:
    void OnClick();

    Ref<Text> textDesc;
    Ref<Button> buttonAD;

private:
    void OnFrame() override;
};

}  // namespace myriad
