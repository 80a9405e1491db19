#pragma once

#include "engine/core/component.h"

namespace myriad {

class Image;
class Text;
struct ConfigSkill;

/// Describes a role's skill, with the value that it has at present.
class SkillPanel final : public Component {
public:
    void Open(const ConfigSkill& skill);

    Ref<Image> imageIconSkillInfo;
    Ref<Text> textSkillInfoName, textSkillInfoData;
};

}  // namespace myriad
