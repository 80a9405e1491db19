/*
 * Carries out melee strikes and the gains a role draws from damage dealt. Melee checks the target,
 * lets the skill prepare the strike's power, has the monster take it and passes the damage to
 * Landed. The result stays in isHitIn, which the role reads to decide whether its combo goes on.
 */
#include "battle/roles/role_strikes.h"

#include "battle/battle_rules.h"
#include "battle/bodies/role_body.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/roles/skills/role_skill.h"

namespace myriad {

void RoleStrikes::Melee(int frame) {
    // Cleared before the early returns, so a strike that can't take place also ends the combo.
    isHitIn = false;
    PerfabHomeMap& map = *role.homeMap;
    PerfabHomeLode* target = role.targetMonster.Get();
    if (map.GetGameOver() || target == nullptr || !target->CanLook() || !role.IsInReach(*target)) return;
    if (!role.skill->BeginStrike(frame)) return;

    if (map.kinds.isDodge()) {
        // A dodge deals no damage and brings no gains, but the target still lives and the combo
        // continues.
        target->DodgeAttacked();
    } else if (const BigInteger change = target->RoleAttacked(role); change.Sign() < 0) {
        Landed(change, true);
        role.skill->OnStrikeLanded();
    }
    map.effects.AddEffectToMap(role.localRoleBody->effectAttacked, target->PostionBehit());
    isHitIn = target->CanLook();
    if (!isHitIn) role.targetMonster = nullptr;
}

bool RoleStrikes::isOneBlow() const { return Chance(role.roleData->critical_percent); }

// Can roll the dice anew on each call, so ask once per strike and keep the answer.
std::int64_t RoleStrikes::DoubleWork() const {
    return isDoubleAttaked() || Chance(role.roleData->DoublePercent) ? role.roleData->DoubleValue : 0;
}

void RoleStrikes::Landed(const BigInteger& change, bool isFirst) {
    if (change.Sign() >= 0) return;
    if (isFirst) OneEffectiveAttack(change);
    TakeAttack(change);
}

bool RoleStrikes::isDoubleAttaked() const {
    const int interval = role.roleData->work_IntervalDouble;
    // The count starts at 0: with an interval of 3, strikes made at counts 0, 3 and 6 are critical
    // without a roll.
    return interval > 0 && amountAttacked % interval == 0;
}

void RoleStrikes::OneEffectiveAttack(const BigInteger& change) {
    RoleData& record = *role.roleData;
    record.OneAttacking();
    if (Chance(record.restore_energy_attacking_percent))
        role.AddRoleHP(AtLeastOne(ApplyRate(-change, record.restore_energy_attacking)));
}

void RoleStrikes::TakeAttack(const BigInteger& change) {
    if (role.isDeath()) return;
    // Splinters and later piercing hits count too, since Landed comes here whatever isFirst says.
    ++amountAttacked;
    const int absorbed = role.roleData->work_AbsorbHP;
    if (absorbed > 0) role.AddRoleHP(ApplyRate(-change, absorbed));
}

}  // namespace myriad
