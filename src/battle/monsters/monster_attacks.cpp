/*
 * Carries out a monster's blows on the animation events that `PerfabHomeLode` passes on.
 * `MonsterChase` reads the clocks to decide when an attack or ultimate begins; the damage is
 * worked out later, at the frame where it lands. Roles are hurt by a negated `power`, and what
 * they return is summed in the monster's `ReAttackedPower`, which its health takes at its next
 * update and not in the middle of a blow.
 */
#include "battle/monsters/monster_attacks.h"

#include "battle/bullets/perfab_bullet.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/core/random.h"
#include "foundation/audio/audio_effect_manager.h"

namespace myriad {
namespace {

constexpr float kRainSlant = 40;
constexpr float kRainScatter = 5;
constexpr float kFirstBlastWait = 1;
constexpr float kSecondsBetweenBlasts = 0.5f;

}  // namespace

void MonsterAttacks::Init(const BigInteger& attackPower) {
    const ConfigLodeItem& kind = monster.Kind();
    power = power_base = attackPower;
    time_rate_attacked = kind.time_rate_attacked;
    // The table holds thousandths: 2500 becomes 2.5. The cast comes before the division, which
    // keeps the fraction.
    distace_attaked = static_cast<float>(kind.distance_attacked) / 1000;
    flickerCount = kind.flickerCount;
}

// One clock serves both bosses. It starts at 0, so the first ultimate also waits for its full
// configured time.
bool MonsterAttacks::IsUltimateReady() const {
    switch (monster.Avatar()) {
        case MonsterAvatar::MA_IceBoss: return time_fireBoss_Ultimate > monster.Kind().iceBossSkillTime;
        case MonsterAvatar::MA_FireBoss: return time_fireBoss_Ultimate > monster.Kind().timeFireBossUltimate;
        default: return false;
    }
}

// The reach is tested again here because the role may have walked off since the attack began. A
// single blow then misses, yet its effect is still shown; an area blow has no such test.
void MonsterAttacks::Strike() {
    if (monster.Avatar() == MonsterAvatar::MA_DesertBoss)
        return monster.homeMap->waves.CallHelper(monster.Kind().callHelperCount);
    const Ref<PerfabHomeRole>& target = monster.chase.targetHomeRole;
    if (IsAreaAttack()) {
        StrikeArea(true);
    } else if (target && glm::distance(monster.Position(), target->Position()) <= distace_attaked) {
        StrikeOne(*target);
    }
    ShowStrike();
}

void MonsterAttacks::Shoot() {
    if (PerfabHomeRole* target = monster.chase.targetHomeRole.Get()) {
        monster.homeMap->projectiles.AddBullet(perfabBullet, monster.PostionAttack())
            .Bullet(monster, *target, power, monster.Kind().speedBullet);
    }
}

void MonsterAttacks::Blink() {
    // The avatar is tested first, so other monsters do not count down. A `flickerCount` of 3
    // explodes on the third blink, and 0 or 1 on the first.
    if (monster.Avatar() != MonsterAvatar::MA_BombSpider || --flickerCount > 0) return;
    if (IsAreaAttack()) StrikeArea(false);
    AudioEffectManager::Play("bugboom");
    monster.homeMap->effects.AddEffectToMap(effectBombSpider, monster.PostionAttack());
    // It leaves through `Vanish`, not through `MonsterHealth::Fall`, where rewards are paid. This
    // comes last because it takes the monster out of the wave.
    monster.Vanish();
}

void MonsterAttacks::FireRain() {
    PerfabHomeMap& map = *monster.homeMap;
    const ConfigLodeItem& kind = monster.Kind();
    std::vector<Vec2> marks;
    for (const Ref<PerfabHomeRole>& role : map.team.listHomeHomeRole) marks.push_back(role->Position());

    // Draws marks without repeating one: the pick is swapped to the back and popped. With three
    // roles and five blasts, three fall where the roles stood at the start and two are scattered
    // within `kRainScatter` of the monster.
    const auto nextMark = [&] {
        if (marks.empty()) return monster.Position() + RuleRandom().InsideUnitCircle() * kRainScatter;
        std::swap(marks[RuleRandom().Index(marks.size())], marks.back());
        const Vec2 mark = marks.back();
        marks.pop_back();
        return mark;
    };
    for (int i = 0; i < kind.countFireBossUltimate; ++i) {
        // The last argument staggers the blasts: 1, 1.5, 2 seconds and so on.
        map.projectiles.AddBullet(perfabFireBossBullet, nextMark())
            .BulletDown(monster, power, monster.faceDir() ? kRainSlant : -kRainSlant,
                        kind.radiusFireBossUltimate,
                        kFirstBlastWait + kSecondsBetweenBlasts * static_cast<float>(i));
    }
}

void MonsterAttacks::IceStrike() {
    // A reference, so a replacement found here also becomes the role that the monster chases
    // afterwards. It turns null if no role is in reach, and the strike is dropped.
    Ref<PerfabHomeRole>& target = monster.chase.targetHomeRole;
    if (!target || !target->CanLook())
        target = monster.homeMap->targets.FindNeareastRole(monster.Position(), distace_attaked);
    if (target) StrikeOne(*target);
}

void MonsterAttacks::StrikeOne(PerfabHomeRole& role) {
    const bool isBoosted = monster.homeMap->kinds.MapMonsterPower(power);
    role.AddRoleHP(-power, isBoosted ? HitCode::kCritical : HitCode::kPlain);
    monster.health.ReAttackedPower += role.ReAttackedPower(-power);
    role.RollDizzy(monster.Kind());
}

void MonsterAttacks::StrikeArea(bool takesCounter) {
    const Ref<PerfabHomeRole>& target = monster.chase.targetHomeRole;
    const Vec2 centre = target ? target->Position() : monster.Position();
    // The loop runs over its own vector of handles, so a change to the team during it does not
    // disturb the iteration.
    for (const auto& role : monster.homeMap->targets.listDistanceRole(centre, monster.Kind().radiusAOE)) {
        role->AddRoleHP(-power);
        if (takesCounter) monster.health.ReAttackedPower += role->ReAttackedPower(-power);
        // Unlike a single blow, an area blow does not roll dizziness for a role in `FreeSkill`.
        if (!role->FreeSkill()) role->RollDizzy(monster.Kind());
    }
}

void MonsterAttacks::ShowStrike() const {
    const auto show = [this](const Template<>& effect) {
        monster.homeMap->effects.AddEffectToMap(effect, monster.PostionAttack());
    };
    switch (monster.Avatar()) {
        case MonsterAvatar::MA_PlantBoss: return show(effectAttackTreeBoss);
        case MonsterAvatar::MA_FireBoss: return show(effectFireBossNormal);
        case MonsterAvatar::MA_StoneX: show(effectAttackStoneXBg); return show(effectAttackStoneXGog);
        default: return;
    }
}

// A kind marked `isAOE` with a radius of 0 falls back to striking its one target.
bool MonsterAttacks::IsAreaAttack() const { return monster.Kind().isAOE && monster.Kind().radiusAOE > 0; }

}  // namespace myriad
