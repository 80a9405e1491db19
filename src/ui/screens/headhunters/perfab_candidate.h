#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Image;
class PerfabRoleSkillButton;
class QualityFrame;
class Text;
struct ConfigRoleBase;
struct SaveNewRoleOne;

/// The card of one candidate for the team.
class PerfabCandidate final : public Component {
public:
    enum Code { kHire = 0 };

    /// Without a candidate the card is hidden.
    void Open(std::shared_ptr<SaveNewRoleOne> candidate);
    void OnClick(int code);

    std::shared_ptr<SaveNewRoleOne> saveNewRoleOne;
    std::function<void(PerfabCandidate&, int code)> callback;

    Ref<Image> imageHead;
    Ref<QualityFrame> gameObjectQuality;
    Ref<Text> textName, textStars, textData;
    std::vector<Ref<PerfabRoleSkillButton>> listSkills;
    Ref<Object> gameObjectPlay;    ///< Shown while the candidate can be hired.
    Ref<Object> gameObjectEnable;  ///< Shown afterwards.

private:
    void ShowSkills(const ConfigRoleBase& kind);
};

}  // namespace myriad
