#pragma once

#include <optional>

#include "engine/core/component.h"
#include "state/progress/role_achievement.h"

namespace myriad {

class Bar;
class Button;
class Image;
class Text;

/// The current step of one chain of achievements.
class PerfabAchievement final : public Component {
public:
    void Reload();
    /// Claims the step when it is reached, and moves on to the next.
    void OnClick();
    bool CanUp() const { return roleAchievementGroup->CanUp(); }

    std::shared_ptr<RoleAchievementGroup> roleAchievementGroup;  ///< It has at least one step.

    Ref<Image> icon;
    Ref<Text> textName, textInfo, textSlider, textbutton;
    Ref<Object> objSlider, objOver;
    Ref<Bar> imageSlider;
    Ref<Button> button;

private:
    void OnFrame() override;
    void ShowProgress(const BigInteger& progress);

    RoleAchievementItemPtr roleAchievementItem;
    std::optional<BigInteger> shownProgress;
};

}  // namespace myriad
