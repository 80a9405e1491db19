/*
 * Gives a hunter piercing bullets and a countdown that sends out drones. TakesTurn runs before the
 * hunter looks for a target, so a call of drones uses up that frame. The limit on drones is shared
 * by all hunters, while each skill object keeps its own countdown.
 */
#include "battle/roles/skills/hunter_skill.h"

#include "battle/battle_rules.h"
#include "battle/bullets/perfab_bullet.h"
#include "battle/bullets/uav_control.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/core/random.h"
#include "engine/paths/path_agent.h"

namespace myriad {
namespace {

constexpr float kDroneScatter = 2;

}  // namespace

// The countdown starts full, so no drones come at once. CDTimeHunterSkill reads configHunterSkill,
// which must therefore stay declared before time_hunter_skill.
HunterSkill::HunterSkill(PerfabHomeRole& role)
    : RoleSkill(role),
      configHunterSkill(RoleTable().configHunterSkill),
      time_hunter_skill(CDTimeHunterSkill()) {}

void HunterSkill::Update(float dt) {
    if (time_hunter_skill >= 0) time_hunter_skill -= dt;
}

bool HunterSkill::TakesTurn() {
    const std::int64_t most = MaxUVA();
    if (most >= 1 && role.homeMap->projectiles.CountUAV() >= most) return true;
    if (time_hunter_skill >= 0) return false;
    CallUVAHelp();
    // The countdown is set anew, not added to, so time spent waiting for a turn is not made up
    // with extra calls.
    time_hunter_skill = CDTimeHunterSkill();
    return true;
}

void HunterSkill::Shoot(PerfabHomeLode& target) {
    if (!role.IsInReach(target)) return;
    const Vec2 muzzle = role.PostionAttack();
    role.homeMap->projectiles.AddBullet(role.hunterBullet, muzzle)
        .BulletPiercing(role, Normalized(target.Position() - muzzle), configHunterSkill.speed_bullet,
                        configHunterSkill.radius_bullet);
}

void HunterSkill::CallUVAHelp() {
    // The two rates are added first and the god's rate multiplies the result: with power 200, a
    // half and a tenth give 120, and a god rate of one and a half makes that 180.
    BigInteger power = ApplyRate(
        role.Power(), BigInteger(configHunterSkill.power_percent) + Bonus().nEvolutionHunteRobotPower);
    int count = configHunterSkill.call_helpers_count;
    if (const ConfigHunterRotGod* god =
            role.roleData->isGodRole() ? configHunterSkill.GetPowerAddGod(GodCount()) : nullptr) {
        count = SaturatingAdd(count, god->count);
        power = ApplyRate(power, god->power);
    }
    for (int i = 0; i < count; ++i) {
        const Vec2 place = role.Position() + RuleRandom().InsideUnitCircle() * kDroneScatter;
        UAVControl& drone = role.homeMap->projectiles.AddUAV(role.perfabUAV, place);
        drone.fromRole = role;
        drone.power = power;
        drone.radius_UAV = configHunterSkill.radius_UAV;
        drone.aiPath->maxSpeed = configHunterSkill.speed_UAV;
    }
}

float HunterSkill::CDTimeHunterSkill() const { return Shortened(configHunterSkill.cd_skill); }

std::int64_t HunterSkill::MaxUVA() const {
    // Two hunters with max_helpers 3 share a limit of 6.
    return configHunterSkill.max_helpers * GameState().CountRoleKind(RoleBodyAvatar::RBA_hunter);
}

}  // namespace myriad
