/*
 * Flies a projectile step by step, strikes what it reaches and gives it back to the map's
 * projectiles. An arming call sets the kind and the fields which that kind needs; `OnPhysicsStep`
 * then picks the flight by kind. `position` holds the place that physics reckons with, while
 * `OnBeforeDraw` puts the owner at the place to be drawn. Damage is kept positive in `power` and
 * negated when it is dealt.
 */
#include "battle/bullets/perfab_bullet.h"

#include "battle/battle_rules.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/roles/skills/role_skill.h"
#include "foundation/audio/audio_effect_manager.h"

namespace myriad {
namespace {

constexpr float kFallSpeed = 20;
// At `kFallSpeed` these 10 units take half a second, on top of the wait.
constexpr Vec2 kFallStart{0, -10};
constexpr float kSplinterScale = 0.5f;
/// A piercing bullet ends this far from the field's origin.
constexpr Vec2 kPlayArea{10, 15};

}  // namespace

void PerfabBullet::Bullet(PerfabHomeLode& monster, PerfabHomeRole& role, const BigInteger& damage,
                          float shotSpeed) {
    kindBullet = BK_FormMonster;
    formMonster = monster;
    targetRole = role;
    power = damage;
    speed = shotSpeed;
}

void PerfabBullet::BulletDown(PerfabHomeLode& monster, const BigInteger& damage, float angel, float fAOE,
                              float wait) {
    kindBullet = BK_FormFireBoss;
    formMonster = monster;
    stunningKind = &monster.Kind();
    power = damage;
    speed = kFallSpeed;
    radiusAOE = fAOE;
    wait_time = wait;
    // Only the visible child falls; the bullet itself stays on the place that the blast will hit.
    gameObjectBullet->position = kFallStart;
    gameObjectBullet->Hide();
    // `angel` is the tangent of half the turn.
    Owner().rotation = 2 * Heading({1, angel});
}

void PerfabBullet::BulletHoming(PerfabHomeRole& flower, PerfabHomeLode& monster,
                                Template<PerfabBullet> child) {
    fromRole = flower;
    power = flower.Power();
    isMother = true;
    perfabBulletChild = std::move(child);
    HomeOn(monster);
}

void PerfabBullet::BulletPiercing(PerfabHomeRole& hunter, Vec2 direction, float shotSpeed, float halfWidth) {
    kindBullet = BK_FormRoleDir;
    // `power` is not set here: `SpendPower` works from the full power that its caller passes.
    fromRole = hunter;
    // A shot with no direction would hang in the air for the rest of the level.
    targetDir = direction == Vec2{0, 0} ? Vec2{0, 1} : direction;
    speed = shotSpeed;
    distance = halfWidth;
    hunterlineCount = Bonus().nEvolutionHunterLineCouns;
    TurnTo(targetDir);
}

void PerfabBullet::BulletHome(Vec2 target, const BigInteger& damage, float shotSpeed, float radius) {
    kindBullet = BK_FormHome;
    posTarget = target;
    power = damage;
    speed = shotSpeed;
    radiusAOE = radius;
    // The heading is taken from the current place, so the bullet must already stand at its start.
    TurnTo(target - Position());
}

void PerfabBullet::SetPosition(Vec2 point) {
    position.JumpTo(point);
    Owner().position = point;
}

// A flower's own shot spends all, a splinter half. A piercing bullet with `hunterlineCount` 1 and
// a full power of 100 gives 100, 100, 50, 25. `AmountAttaked` is not raised here: until the caller
// does so, every strike counts as the first.
BigInteger PerfabBullet::SpendPower(const BigInteger& fullPower) {
    if (kindBullet != BK_FormRoleDir) return isMother ? fullPower : fullPower / 2;
    if (AmountAttaked == 0) {
        bigMemoryPower = fullPower;
    } else if (hunterlineCount > 0) {
        --hunterlineCount;
    } else {
        bigMemoryPower /= 2;
    }
    return bigMemoryPower;
}

void PerfabBullet::PlayHitSound() const { AudioEffectManager::Play(soundEffectHit); }

void PerfabBullet::AddBulletEffect(Vec2 point, float scale) const {
    homeMap->effects.AddEffectToMap(gameObjectEffect, point, scale);
}

void PerfabBullet::OnStart() {
    AudioEffectManager::Play(soundEffectBurn);
    if (EffectsAreOn()) return;
    for (const Ref<Object>& particles : gameObjectsEffectOpen) particles->Hide();
}

void PerfabBullet::OnPhysicsStep() {
    switch (kindBullet) {
        case BK_FormMonster: return FlyAtRole();
        case BK_FormRole: return FlyAtMonster();
        case BK_FormFireBoss: return Fall();
        case BK_FormHome: return FlyToPoint();
        case BK_FormRoleDir: return Pierce();
    }
}

void PerfabBullet::OnBeforeDraw() {
    Owner().position = position.Drawn();
    // Points from the drawn place to the physics place. When both are the same, as for a waiting
    // blast, `TurnTo` keeps the old rotation.
    TurnTo(Position() - Owner().position);
}

void PerfabBullet::OnDestroy() {
    callbackDestroy(*this);
    AudioEffectManager::Play(soundEffectDestory);
}

void PerfabBullet::HomeOn(PerfabHomeLode& monster) {
    kindBullet = BK_FormRole;
    targetMonster = monster;
    // Remembered so that the shot still has somewhere to fly if the monster goes away.
    posTarget = monster.PostionBehit();
    speed = RoleTable().configBulletFlower.speed;
    distance = RoleTable().configBulletFlower.distance;
}

void PerfabBullet::TurnTo(Vec2 direction) {
    if (turnsToHeading && Normalized(direction) != Vec2{0, 0}) Owner().rotation = Heading(direction);
}

// The last step is cut short to land exactly on the point: with 0.3 left and a step of 0.4, it
// moves 0.3 and returns true.
bool PerfabBullet::Approach(Vec2 point) {
    const float step = speed * Time::kPhysicsStep;
    const bool arrives = glm::distance(Position(), point) <= step;
    MoveTo(arrives ? point : MoveTowards(Position(), point, step));
    return arrives;
}

void PerfabBullet::MoveTo(Vec2 point) {
    position.StepTo(point);
    Owner().position = point;
}

void PerfabBullet::FlyAtRole() {
    // A role that is gone ends the flight at once, as a miss. One that is there but fails
    // `CanLook` is still flown to, and missed on arrival.
    if (targetRole && !Approach(targetRole->Position())) return;
    if (targetRole && targetRole->CanLook()) {
        HitRole(*targetRole);
    } else {
        Miss();
    }
    RunOver();
}

void PerfabBullet::FlyAtMonster() {
    // Without its monster the shot flies on to the last known place and misses there.
    if (targetMonster) posTarget = targetMonster->PostionBehit();
    if (!Approach(posTarget)) return;
    if (targetMonster && targetMonster->CanLook()) {
        // Splits before the strike, while the struck monster can still be left out of the search.
        if (isMother) Split();
        HitMonster(*targetMonster);
        // Asked again, because the strike may have finished the monster. Splinters carry
        // `fromRole` too, so the skill hears of their hits as well.
        if (fromRole && targetMonster->CanLook()) fromRole->skill->OnShotArrived(*targetMonster);
    } else {
        Miss();
    }
    AddBulletEffect(Position());
    RunOver();
}

void PerfabBullet::Fall() {
    if (wait_time > 0) {
        wait_time -= Time::kPhysicsStep;
        return;
    }
    gameObjectBullet->Show();
    Vec2& height = gameObjectBullet->position;
    height = MoveTowards(height, {0, 0}, speed * Time::kPhysicsStep);
    // The exact comparison relies on `MoveTowards` returning the goal itself at the end.
    if (height != Vec2{0, 0}) return;
    for (const Ref<PerfabHomeRole>& role : homeMap->targets.listDistanceRole(Position(), radiusAOE)) {
        HitRole(*role);
        role->RollDizzy(*stunningKind);
    }
    AddBulletEffect(Position());
    homeMap->effects.Shake();
    RunOver();
}

void PerfabBullet::FlyToPoint() {
    if (!Approach(posTarget)) return;
    for (const BulletTargetSort& target : homeMap->targets.listDistanceSortMonster(Position(), radiusAOE))
        GameState().AddTouchAttackPower(target.monster->AttackedHP(-power));
    AddBulletEffect(Position(), radiusAOE);
    RunOver();
}

void PerfabBullet::Pierce() {
    // Tests before moving, so that monsters right at the muzzle are struck too.
    homeMap->projectiles.BulletTestOnly(*this);
    // `targetDir` is used at the length it was given: a direction of length 2 would fly twice as
    // fast.
    MoveTo(Position() + targetDir * speed * Time::kPhysicsStep);
    if (std::abs(Position().x) > kPlayArea.x || std::abs(Position().y) > kPlayArea.y) RunOver();
}

void PerfabBullet::HitRole(PerfabHomeRole& role) {
    role.AddRoleHP(-power);
    // Damage that the role throws back is added to the monster's account, if the monster still
    // exists.
    if (formMonster) formMonster->health.ReAttackedPower += role.ReAttackedPower(-power);
}

void PerfabBullet::HitMonster(PerfabHomeLode& monster) {
    if (homeMap->kinds.isDodge()) {
        monster.DodgeAttacked();
    } else if (fromRole) {
        fromRole->strikes.Landed(monster.RoleAttacked(*fromRole, this), isMother);
    } else {
        // The shooter is gone or was no role, so the power stored at arming is dealt.
        monster.AttackedHP(-power);
    }
}

void PerfabBullet::Split() {
    const std::int64_t division =
        std::int64_t{RoleTable().configBulletFlower.divide} + Bonus().nEvolutionFlowerBulletDivides;
    auto others = homeMap->targets.listDistanceSortMonster(Position(), distance, targetMonster.Get());
    if (division <= 0 || others.empty()) return;
    // Farthest first: with five others in range and a division of 3, the three most distant get a
    // splinter.
    std::ranges::stable_sort(others, std::greater{}, &BulletTargetSort::distance);
    if (std::ssize(others) > division) others.resize(division);
    for (const BulletTargetSort& other : others) AddChildBullet(*other.monster);
    AudioEffectManager::Play(soundEffectDivision);
}

void PerfabBullet::AddChildBullet(PerfabHomeLode& monster) {
    PerfabBullet& child = homeMap->projectiles.AddBullet(perfabBulletChild, Position());
    child.fromRole = fromRole;
    // `isMother` stays false, so a splinter never splits again. A power of 9 gives 4, and 1 still
    // gives 1.
    child.power = AtLeastOne(power / 2);
    child.gameObjectBullet->scale *= kSplinterScale;
    child.HomeOn(monster);
}

void PerfabBullet::Miss() {
    // `OnDestroy` plays this name, so clearing it silences a shot that hit nothing.
    if (soundEffectHitPlay) soundEffectDestory.clear();
}

// The last call of each flight, since the bullet may not outlive it.
void PerfabBullet::RunOver() { homeMap->projectiles.OnEventBulletOver(*this); }

}  // namespace myriad
