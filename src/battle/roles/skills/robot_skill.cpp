/*
 * Runs the robot's arc in two steps. Open waits for the cool-down and a near monster, pulls the
 * monsters in and starts the skill; OnSkillFrame later mends the shield and deals the damage.
 * OnSkillOver sets the timer back, so the next cool-down counts from the end of the skill.
 */
#include "battle/roles/skills/robot_skill.h"

#include "battle/battle_rules.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"

namespace myriad {
namespace {

constexpr float kPullSeconds = 0.15f;
constexpr Vec2 kArcOffset{0, 0.35f};

}  // namespace

RobotSkill::RobotSkill(PerfabHomeRole& role)
    : RoleSkill(role), configRobotSkill(RoleTable().configRobotSkill) {}

int RobotSkill::ShieldRate() const { return configRobotSkill.robotShield; }

bool RobotSkill::Open() {
    if (timeRoboteCD <= CDTimeRobotSkill()) return false;
    PerfabHomeMap& map = *role.homeMap;
    const auto near = map.targets.listDistanceSortMonster(role.Position(), configRobotSkill.distance);
    // The timer is left alone here, so the arc stays ready until a monster comes near.
    if (near.empty()) return false;
    for (const BulletTargetSort& target : near) {
        if (!target.monster->isBoss()) target.monster->chase.StopMoveToPostion(role.Position(), kPullSeconds);
    }
    map.effects.AddEffectToMap(role.effectRobotSkill, role.Position() + kArcOffset);
    role.DoSkill();
    return true;
}

void RobotSkill::OnSkillFrame() {
    role.life.RepairShield(ApplyRate(role.life.bigHPMax(), configRobotSkill.robotShield));
    const BigInteger damage = AtLeastOne(ApplyRate(role.Power(), configRobotSkill.power));
    // Monsters are listed afresh, with the bonus added: at distance 2 and bonus 0.5, one at 2.3 is
    // struck though it could not set off the arc. Bosses are included.
    const float radius = configRobotSkill.distance + Bonus().fEvolutionRobotSkillRadius;
    for (const BulletTargetSort& target :
         role.homeMap->targets.listDistanceSortMonster(role.Position(), radius)) {
        target.monster->chase.targetHomeRole = role;
        target.monster->AttackedHP(-damage);
    }
}

float RobotSkill::CDTimeRobotSkill() const { return Shortened(configRobotSkill.time_cd); }

}  // namespace myriad
