/*
 * Chooses the skill object that fits a role's kind and holds the shared defaults for strike power,
 * the god bar and cool-downs.
 */
#include "battle/roles/skills/role_skill.h"

#include "battle/battle_rules.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/roles/skills/brave_skill.h"
#include "battle/roles/skills/flower_skill.h"
#include "battle/roles/skills/hunter_skill.h"
#include "battle/roles/skills/robot_skill.h"

namespace myriad {

std::unique_ptr<RoleSkill> RoleSkill::For(PerfabHomeRole& role) {
    // The role's roleData and its configRoleBase must be set before this call.
    switch (role.roleData->configRoleBase->avatar) {
        case RoleBodyAvatar::RBA_flower: return std::make_unique<FlowerSkill>(role);
        case RoleBodyAvatar::RBA_robot: return std::make_unique<RobotSkill>(role);
        case RoleBodyAvatar::RBA_hunter: return std::make_unique<HunterSkill>(role);
        case RoleBodyAvatar::RBA_brave: break;
    }
    // Brave is also the fallback for a value without a case, so the result is never null.
    return std::make_unique<BraveSkill>(role);
}

BigInteger RoleSkill::StrikePower() const { return role.Power(); }

bool RoleSkill::ShowsGodBar() const { return role.roleData->isGodRole(); }

int RoleSkill::GodCount() const { return role.CountRoleGodForKind(); }

float RoleSkill::Shortened(float seconds) const {
    // A negative cut counts as none. A cut of a fifth turns 10 seconds into 8.
    return seconds * static_cast<float>(RateToFactor(kRateOne - std::max(role.roleData->work_SkillTime, 0)));
}

}  // namespace myriad
