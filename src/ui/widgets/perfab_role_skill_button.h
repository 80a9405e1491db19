#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Image;
struct ConfigSkill;

/// A skill's icon, to be tapped for its description.
class PerfabRoleSkillButton final : public Component {
public:
    /// Without a skill the button is hidden.
    void Load(const ConfigSkill* skill);
    void OnClick();

    const ConfigSkill* configSkill = nullptr;
    std::function<void(PerfabRoleSkillButton&)> callback;

    Ref<Image> icon;
};

}  // namespace myriad
