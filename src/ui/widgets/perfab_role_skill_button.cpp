/*
 * Shows a skill's icon, or hides without one, and hands itself to the callback on a click only
 * while it holds a skill.
 */
#include "ui/widgets/perfab_role_skill_button.h"

#include "engine/ui/image.h"
#include "tables/home_config.h"

namespace myriad {

void PerfabRoleSkillButton::Load(const ConfigSkill* skill) {
    configSkill = skill;
    Owner().SetShown(skill != nullptr);
    if (skill != nullptr) icon->SetSprite(skill->icon);
}

void PerfabRoleSkillButton::OnClick() {
    if (callback && configSkill != nullptr) callback(*this);
}

}  // namespace myriad
