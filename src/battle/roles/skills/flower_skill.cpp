/*
 * Heals mates, slows monsters with homing shots and, for a god flower, holds a monster in place.
 * Update picks a patient and starts the skill, the clip's event calls OnSkillFrame to heal, and
 * OnSkillOver restarts the wait. An ordinary flower heals the one patient it chose, a god flower
 * every hurt mate.
 */
#include "battle/roles/skills/flower_skill.h"

#include "battle/battle_rules.h"
#include "battle/bullets/perfab_bullet.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"

namespace myriad {
namespace {

/// For so long other flowers leave a chosen patient alone.
constexpr float kPromiseSeconds = 0.2f;

bool IsHurt(const PerfabHomeRole& role) { return role.CanLook() && !role.life.isFullHP(); }

void Heal(PerfabHomeRole& patient, const BigInteger& amount) {
    patient.PlayAddBloodEffect();
    patient.AddRoleHP(amount);
}

}  // namespace

FlowerSkill::FlowerSkill(PerfabHomeRole& role)
    : RoleSkill(role),
      configFlowerSkill(RoleTable().configFlowerSkill),
      flowerBufferItem(
          ConfigDescription::configHome().configBuffer.find(role.roleData->configRoleBase->buffer_flower)) {}

// Init adds this to distance_attacked, which ChoosePatient also uses, so it widens the healing
// range as well.
float FlowerSkill::ExtraReach() const { return Bonus().fEvolutionFlowerSkillRadius; }

void FlowerSkill::Update(float dt) {
    time_god_lock = std::max(time_god_lock - dt, 0.f);
    time_flower_skill += dt;
    const bool isFree =
        role.Status() == PerfabHomeRole::SR_Stand || role.Status() == PerfabHomeRole::SR_RunToWork;
    // The timer is reset only in OnSkillOver. With nobody hurt it stays ripe, and the search
    // repeats each free frame.
    if (!isFree || time_flower_skill <= CDTimeFlowerSkill()) return;
    targetRoleFlower = ChoosePatient();
    if (!targetRoleFlower) return;
    if (!role.roleData->isGodRole()) targetRoleFlower->time_flower_skill_lock = kPromiseSeconds;
    role.DoSkill();
}

void FlowerSkill::OnSkillFrame() {
    // With a base of 3000, a percent of 5000 and a bonus of 500, the heal is 1650.
    const BigInteger base = configFlowerSkill.isEnergyBase ? role.roleData->energy : role.Power();
    const BigInteger heal =
        AtLeastOne(ApplyRate(base, BigInteger(configFlowerSkill.percent) + Bonus().nEvolutionFlowerSkill));
    if (!role.roleData->isGodRole()) {
        // Asked again because the patient may have died since it was chosen.
        if (targetRoleFlower && targetRoleFlower->CanLook()) Heal(*targetRoleFlower, heal);
        return;
    }
    const BigInteger godHeal = ApplyRate(heal, configFlowerSkill.GetPowerAddGod(GodCount()));
    for (const Ref<PerfabHomeRole>& mate : role.homeMap->team.listHomeHomeRole) {
        if (IsHurt(*mate)) Heal(*mate, godHeal);
    }
}

void FlowerSkill::OnSkillOver() {
    time_flower_skill = 0;
    targetRoleFlower = nullptr;
}

void FlowerSkill::Shoot(PerfabHomeLode& target) {
    // A successful bind replaces the bullet. It is tried before the reach test, which is repeated
    // because the target may have moved since the attack began.
    if (Bind(target) || !role.IsInReach(target)) return;
    role.homeMap->projectiles.AddBullet(role.flowerBullet, role.PostionAttack())
        .BulletHoming(role, target, role.flowerBullet);
}

void FlowerSkill::OnShotArrived(PerfabHomeLode& monster) {
    if (flowerBufferItem != nullptr)
        monster.chase.AddBuffer(flowerBufferItem, flowerBufferItem->value_int, flowerBufferItem->time);
}

float FlowerSkill::GodBarFill() const { return time_god_lock / configFlowerSkill.timeLockWait; }

float FlowerSkill::CDTimeFlowerSkill() const { return Shortened(configFlowerSkill.time); }

PerfabHomeRole* FlowerSkill::ChoosePatient() const {
    PerfabHomeRole* worst = nullptr;
    for (const Ref<PerfabHomeRole>& mate : role.homeMap->team.listHomeHomeRole) {
        if (!IsHurt(*mate)) continue;
        // Any hurt mate will do, since the god's skill heals them all.
        if (role.roleData->isGodRole()) return mate.Get();
        if (mate->time_flower_skill_lock > 0) continue;
        if (glm::distance(role.Position(), mate->Position()) >= role.distance_attacked) continue;
        // Compares shares, not amounts: 40 lost of 100 goes before 50 lost of 1000. On a tie the
        // earlier mate stays.
        if (worst == nullptr || mate->life.PercentHP() > worst->life.PercentHP()) worst = mate.Get();
    }
    return worst;
}

// Nothing is changed until all conditions hold, so a refused bind doesn't cost the waiting time.
bool FlowerSkill::Bind(PerfabHomeLode& target) {
    if (!role.roleData->isGodRole() || time_god_lock > 0 || configFlowerSkill.timeLock <= 0) return false;
    if (!target.CanLook() || !target.CanLock()) return false;
    time_god_lock = configFlowerSkill.timeLockWait;
    target.timeLock = configFlowerSkill.timeLock;
    return true;
}

}  // namespace myriad
