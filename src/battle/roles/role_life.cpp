/*
 * Keeps a role's life and shield and applies each heal or hit to them. AddRoleHP is the way in:
 * hits pass through Defend and then Hurt, heals go to Heal, and the result is shown on the map
 * before a spent role is told to die. Because damage taken is stored, healing subtracts and
 * hurting adds, and zero means unhurt.
 */
#include "battle/roles/role_life.h"

#include "battle/battle_rules.h"
#include "battle/bodies/role_body.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"

namespace myriad {
namespace {

constexpr float kSafeSecondsAfterRevival = 1;
constexpr int kShieldLayer = 1;
constexpr std::string_view kBlocked = "格挡";

}  // namespace

void RoleLife::RaiseShield(std::int64_t rate) {
    // A life of 5000 and a rate of 300 give a shield of 150; AtLeastOne keeps a tiny result from
    // vanishing. A rate of zero or less leaves the maximum as it was.
    if (rate > 0) bigShieldHPMax = AtLeastOne(ApplyRate(bigHPMax(), rate));
}

void RoleLife::RepairShield(const BigInteger& amount) { bigShieldHP -= std::min(amount, bigShieldHP); }

void RoleLife::Update(float dt) {
    if (time_relife > 0) time_relife -= dt;
    const RoleData& record = *role.roleData;
    const float period = record.restore_energy_for_time;
    // A period of zero has to be turned away here, or the loop below would never end.
    if (record.restore_energy_for_time_value <= 0 || period <= 0 || role.isDeath()) return;
    // Catches up after a long frame: with a period of 2 and 5 seconds gathered it heals twice and
    // keeps 1 second.
    for (restore_energy_for_time += dt; restore_energy_for_time > period; restore_energy_for_time -= period)
        role.AddRoleHP(AtLeastOne(ApplyRate(bigHPMax(), record.restore_energy_for_time_value)));
}

BigInteger RoleLife::AddRoleHP(const BigInteger& change, HitCode code) {
    PerfabHomeMap& map = *role.homeMap;
    if (change.IsZero() || map.GetGameOver() || role.isDeath()) return 0;
    const bool isHeal = change.Sign() > 0;
    if (isHeal && isFullHP()) return 0;
    const BigInteger arriving = isHeal ? change : Defend(change);
    if (arriving.IsZero()) return 0;
    const BigInteger shown = isHeal ? Heal(arriving) : -Hurt(-arriving);
    map.effects.AddWorldRoleHP(TextPlace(), shown, code);
    if (IsSpent()) {
        role.DoDeath();
    } else if (role.IsRobot()) {
        // Plays after any change the robot survives, heals included.
        role.localRoleBody->animator->Play("Shield", kShieldLayer);
    }
    return shown;
}

void RoleLife::Restore() {
    time_relife = kSafeSecondsAfterRevival;
    bigHP = 0;
}

void RoleLife::Drain() {
    bigHP = bigHPMax();
    bigShieldHP = 0;
}

const BigInteger& RoleLife::bigHPMax() const { return role.roleData->energy; }

// The maximum can drop below the damage taken; this then gives 0 instead of a negative rest.
BigInteger RoleLife::LifeLeft() const { return IsSpent() ? 0 : bigHPMax() - bigHP; }

float RoleLife::PercentHP() const { return Hundredths(bigHP, bigHPMax()); }

float RoleLife::LifeFill() const { return IsSpent() ? 0 : 1 - PercentHP(); }

float RoleLife::ShieldFill() const { return 1 - Hundredths(bigShieldHP, bigShieldHPMax); }

// The return value includes healing beyond full life, so the number shown can exceed what was
// restored.
BigInteger RoleLife::Heal(const BigInteger& amount) {
    BigInteger grown = RaiseByRate(amount, std::max(role.roleData->work_IncreaseCure, 0));
    bigHP -= std::min(grown, bigHP);
    return grown;
}

// The shield pays first. With 5 of it left and 10 life, a hit of 30 takes 5 and 10, returns 15 and
// leaves the role spent.
BigInteger RoleLife::Hurt(const BigInteger& damage) {
    const BigInteger absorbed = std::min(damage, bigShieldHPMax - bigShieldHP);
    const BigInteger lost = std::min(damage - absorbed, LifeLeft());
    bigShieldHP += absorbed;
    bigHP += lost;
    return absorbed + lost;
}

BigInteger RoleLife::Defend(const BigInteger& hit) {
    if (time_relife > 0 || role.FreeSkill()) return Avert("免疫");
    const RoleData& record = *role.roleData;
    // The hit is negative: at a quarter of kDefenceOne, -100 becomes -75. At kDefenceOne or above
    // nothing negative is left, which counts as blocked.
    BigInteger rest =
        hit - hit * std::max<std::int64_t>(record.work_DefensePercent, 0) / RoleData::kDefenceOne;
    if (rest.Sign() >= 0) return Avert(kBlocked);
    rest = role.homeMap->kinds.translatePower(rest);
    if (Chance(record.work_DefensePerfect)) return Avert(kBlocked);
    // Comes last, so the team is offered the already reduced hit. A robot keeps its own damage.
    if (!role.IsRobot() && role.homeMap->team.SharePower(rest)) return Avert("转移");
    return rest;
}

BigInteger RoleLife::Avert(std::string_view reason) const {
    role.homeMap->effects.AddWorldRoleMiss(TextPlace(), reason);
    return 0;
}

Vec2 RoleLife::TextPlace() const { return role.Position() + Vec2{LookRandom().Range(-0.5f, 0.5f), kPosHP.y}; }

}  // namespace myriad
