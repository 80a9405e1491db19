/*
 * Works out what a strike does to a monster's hit points and what follows from it. `RoleAttacked`
 * and `BulletTestOnly` turn a role's power into a negative change for `monster.AttackedHP`, and
 * `Update` sends regeneration and returned damage the same way. `AddHP` clamps and books a change,
 * then leads on to `Survive` or `Fall`.
 */
#include "battle/monsters/monster_health.h"

#include "battle/battle_rules.h"
#include "battle/bullets/perfab_bullet.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/roles/skills/role_skill.h"

namespace myriad {

void MonsterHealth::Init(const BigInteger& full) {
    hp = hp_max = hp_max_base = full;
    hp_restore_time = monster.Kind().hp_restore_time;
}

void MonsterHealth::Update(float dt) {
    const ConfigLodeItem& kind = monster.Kind();
    // The clock is tested last, so it runs only while the monster is hurt.
    if (kind.hp_restore_percent > 0 && !isFullHP() && (hp_restore_time -= dt) < 0) {
        hp_restore_time = kind.hp_restore_time;
        monster.AttackedHP(ApplyRate(hp_max, kind.hp_restore_percent));
    }
    // Emptied before the damage is applied, so the sum is not taken twice and anything added
    // meanwhile waits for the next frame.
    if (!ReAttackedPower.IsZero()) monster.AttackedHP(std::exchange(ReAttackedPower, 0));
}

BigInteger MonsterHealth::AddHP(const BigInteger& change, HitCode code, HitSource source) {
    PerfabHomeMap& map = *monster.homeMap;
    // `Fall` leaves the monster in a state that fails `CanLook`, so a second hit in the same frame
    // cannot pay its rewards again.
    if (!monster.CanLook() || map.GetGameOver()) return 0;
    // Keeps `hp` between 0 and `hp_max`: at 30 of 100, a change of -50 becomes -30 and +80 becomes
    // +70. The number floated over the monster is still the unclamped one.
    const BigInteger applied = std::max(-hp, std::min(change, hp_max - hp));
    hp += applied;
    map.award.AddTotalPower(change, -applied, source == HitSource::kDrone);
    map.effects.AddWorldHP(monster.Position() + kPosHP, change, code);
    if (hp.Sign() <= 0) {
        Fall(source);
    } else if (change.Sign() < 0) {
        Survive();
    }
    return applied;
}

BigInteger MonsterHealth::RoleAttacked(PerfabHomeRole& role, PerfabBullet* bullet) {
    if (!monster.CanLook()) return 0;
    const BigInteger power = role.skill->StrikePower();
    if (role.strikes.isOneBlow() && isHalfHP() && !monster.isBoss()) {
        // A piercing shot still carries its power on to the monsters behind this one.
        if (bullet != nullptr && bullet->AmountAttaked == 0) bullet->SpendPower(power);
        isStruck = true;
        return monster.AttackedHP(-hp, HitCode::kOneBlow);
    }
    return Strike(role, bullet != nullptr ? bullet->SpendPower(power) : power);
}

void MonsterHealth::BulletTestOnly(PerfabBullet& bullet) {
    if (!monster.CanLook() || glm::distance(bullet.Position(), monster.Position()) > bullet.distance) return;
    if (std::ranges::count(mapBullets, Ref(bullet)) > 0) return;
    // Entered before the dodge is rolled, so a dodged bullet has used up its one try at this
    // monster.
    mapBullets.emplace_back(bullet);
    bullet.callbackDestroy.Add(Bound(monster, &PerfabHomeLode::OnBulletDestroy));

    if (!bullet.fromRole) return;
    if (monster.homeMap->kinds.isDodge()) return monster.DodgeAttacked();
    const BigInteger change = RoleAttacked(*bullet.fromRole, &bullet);
    if (change.Sign() < 0) {
        // Counted after `RoleAttacked`, which reads the same counter. The flag is true just for
        // the first monster that the bullet hurts.
        bullet.fromRole->strikes.Landed(change, bullet.AmountAttaked++ == 0);
        bullet.PlayHitSound();
    }
    bullet.AddBulletEffect(monster.PostionBehit());
}

void MonsterHealth::OnBulletDestroy(PerfabBullet& bullet) { std::erase(mapBullets, &bullet); }

float MonsterHealth::Fill() const { return Hundredths(hp, hp_max); }

BigInteger MonsterHealth::Strike(PerfabHomeRole& role, const BigInteger& power) {
    // Returns before `isStruck` is set, so a strike without power does not use up the opening
    // critical.
    if (power.IsZero()) return 0;
    const RoleData& record = *role.roleData;
    const bool opens = !std::exchange(isStruck, true) && record.DoubleFirstPercent > 0;
    // The opening strike adds both values, 150 and 50 giving 200; later ones take the result of
    // `DoubleWork`, where 0 or less means a plain hit.
    const std::int64_t critical =
        opens ? std::int64_t{record.DoubleValue} + record.DoubleFirstPercent : role.strikes.DoubleWork();
    if (critical <= 0) return monster.AttackedHP(-power);
    const BigInteger raised = RaiseByRate(power, critical) * AtLeastOne(Bonus().bigEvolutionDoublePowerValue);
    return monster.AttackedHP(-raised, HitCode::kCritical);
}

void MonsterHealth::Survive() {
    bHate = true;
    // An attack or ultimate under way is not broken off by a hit.
    const bool canFlinch = monster.IsFree() || monster.Status() == HomeLodeBase::SM_Behit;
    if (canFlinch && !monster.Kind().isNotOnHit) monster.PlayBehit();
    if (monster.Kind().isHitColor) monster.HitColor();
}

void MonsterHealth::Fall(HitSource source) {
    PerfabHomeMap& map = *monster.homeMap;
    if (monster.isBoss()) {
        // A boss with a stage left is not paid for yet; the reward waits for its final fall.
        if (monster.PlayrRevive()) return;
        monster.rewards.PayBoss();
        map.waves.OnEventMonsterDeath(monster);
    } else if (!wasSeed && !bHate && source != HitSource::kAreaAttack && map.kinds.CanMapRevive()) {
        // Lets a monster turn into a seed once at most. The return below skips `PlayDeath` and the
        // map's death notice, since it will stand up again.
        wasSeed = true;
        monster.rewards.PaySeed();
        monster.PlaySeed();
        return map.waves.OnEventMonsterRevive();
    } else {
        monster.rewards.PayOrdinary();
    }
    monster.PlayDeath();
    map.OnMonsterDeath(monster);
}

}  // namespace myriad
