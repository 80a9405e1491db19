#pragma once

#include "engine/core/component.h"

namespace myriad {

class Button;
class Text;

/// The essence subsidy: some free claims a day, then some for a video each, which grow.
class SignBoardScoreControl final : public Component {
public:
    void OnClick();

    Ref<Text> textSignBoard, textSignBoardDesc, textSignBoardFree, textSignBoardAD;
    Ref<Button> btnSignBoardFree, btnSignBoardAD;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnVideoReward();
};

}  // namespace myriad
