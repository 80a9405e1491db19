/*
 * Works out the ship's power from the team and spends it on gun bullets, an area attack and one
 * blow to each marked boss. LoadHomeSttribute stores the totals that the attacks read, so it has
 * to run before them and again when the team or its bonuses change. Begin decides between
 * automatic fire and fire at the finger.
 */
#include "battle/ship/ship_fire.h"

#include "battle/battle_rules.h"
#include "battle/bullets/perfab_bullet.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/ship/perfab_mother_ship.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_decimal.h"

namespace myriad {
namespace {

/// Real seconds between the flash and the damage of the area attack.
constexpr double kAreaAttackBeat = 0.1;

}  // namespace

void ShipFire::Begin() {
    const int beginLevel = Bonus().nLevelEvolutionHomeAttakBegin;
    // If the test fails, timeAutoAttack keeps its negative start value and UpdateGun follows the
    // finger.
    if (beginLevel >= 1 && beginLevel <= Bonus().nLevelEvolutionHomeAttakRadius)
        timeAutoAttack = ConfigDescription::configHome().configGame.timeAutoAttack;
}

void ShipFire::LoadHomeSttribute() {
    const ConfigRoleData& table = RoleTable();
    const auto& roles = map.team.listHomeHomeRole;
    HomeTotalPower = 0;
    for (const Ref<PerfabHomeRole>& role : roles) HomeTotalPower += role->Power();

    const double factor =
        table.home_bullet_power + RateToFactor(std::max(Bonus().nEvolutionHomeAttakPower, 0));
    // The divisor is at least 1, so an empty team gives a mean of 0 and, below, a bullet power of
    // 1. Powers 100 and 300 with a factor of 2 give 400.
    const BigDecimal mean = BigDecimal(HomeTotalPower) / std::max<std::size_t>(roles.size(), 1);
    HomeBulletPower = AtLeastOne((mean * factor).WholePart());
    HomeBulletSpeed = table.home_bullet_speed;
    HomeBulletRadius = table.home_bullet_radius +
                       static_cast<float>(RateToFactor(std::max(Bonus().nEvolutionHomeAttakRadius, 0)));
    HomeBulletCount = table.home_bullet_count;
}

void ShipFire::UpdateGun(float dt) {
    if (timeAutoAttack <= 0) {
        // Held fire has no timer of its own; only the bullet limit in HomeFire slows it.
        if (posTouch) HomeFire(*posTouch);
        return;
    }
    timeAutoAttackOP -= dt;
    if (timeAutoAttackOP >= 0) return;
    // The wait starts again even when no monster is found, and one call fires at most one shot.
    timeAutoAttackOP = timeAutoAttack;
    if (const PerfabHomeLode* monster = map.targets.NearestMonster()) HomeFire(monster->Position());
}

void ShipFire::HomeFire(Vec2 target) {
    // countBulletHome is the number of bullets still out. Each needs its OnBulletOver, or the gun
    // stops once the limit is reached.
    if (!map.flow.isGaming || countBulletHome >= HomeBulletCount) return;
    map.projectiles.AddBullet(perfabHomeBullet, map.motherShip->Position())
        .BulletHome(target, HomeBulletPower, HomeBulletSpeed, HomeBulletRadius);
    ++countBulletHome;
}

Routine ShipFire::OpenWave() {
    if (Bonus().nEvolutionHomeAttakBegin <= 0) co_return;
    if (EffectsAreOn()) AudioEffectManager::Play("boom");
    map.effects.AddEffectToMap(effecttBigAttack, {0, 0});
    co_await Wait::RealSeconds(kAreaAttackBeat);
    HomeAttack();
}

void ShipFire::HomeAttack() {
    const int rate = Bonus().nEvolutionHomeAttakBegin;
    if (rate <= 0) return;
    const std::size_t roles = std::max<std::size_t>(GameState().listRoleData.size(), 1);
    // A total of 1000, a rate of one half and 4 entries in listRoleData give 125 damage to each
    // monster.
    const BigInteger damage = AtLeastOne(ApplyRate(HomeTotalPower, rate) / roles);
    // Walks a copy, because a blow may change the list of monsters.
    for (const Ref<PerfabHomeLode>& monster : std::vector(map.waves.listHomeHomeLode)) {
        if (!monster->isBoss()) monster->AttackedHP(-damage, HitCode::kPlain, HitSource::kAreaAttack);
    }
}

void ShipFire::MarkBoss(PerfabHomeLode& boss) {
    if (Bonus().nEvolutionBossHurt > 0) listHomeHomeBoss.emplace_back(boss);
}

void ShipFire::HurtBosses() {
    if (listHomeHomeBoss.empty() || Bonus().nEvolutionBossHurt <= 0) return;
    const BigInteger hurt = ApplyRate(HomeTotalPower, Bonus().nEvolutionBossHurt);
    for (auto boss = listHomeHomeBoss.rbegin(); boss != listHomeHomeBoss.rend(); ++boss) {
        // The slot is emptied before the blow, so a boss is struck once. Bosses still being born
        // keep their slot for a later call, and empty slots are erased only after the walk.
        if (*boss && (*boss)->CanLook()) std::exchange(*boss, nullptr)->AttackedHP(-hurt);
    }
    std::erase(listHomeHomeBoss, nullptr);
}

}  // namespace myriad
