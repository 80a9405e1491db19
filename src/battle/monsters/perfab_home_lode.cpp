/*
 * Runs one monster as a state machine around `status`, which its attacks, chase and health all
 * consult. `OnFrame` advances the timers and then the chase or the seed, while events from the
 * body's clips arrive in `OnRoleEvent` to land blows, end states and remove the dead. `OnAttach`
 * has to come before `Init`, which uses the rigid body and path agent made there.
 */
#include "battle/monsters/perfab_home_lode.h"

#include "battle/battle_rules.h"
#include "battle/bodies/clip_codes.h"
#include "battle/bodies/enemy_body_control.h"
#include "battle/bodies/role_event.h"
#include "battle/bodies/touch_object.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_agent.h"
#include "engine/paths/path_graph.h"
#include "engine/paths/path_obstacle.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

constexpr Rigidbody2D::Shape kCollider{.layer = kMonsterLayer,
                                       .touches = kMonsterLayer | kRoleLayer | kDroneLayer};
constexpr float kSeedSeconds = 5;
constexpr int kColorLayer = 1;

/// A monster stops pressing on this far from touching its role, and in any case well within its reach.
constexpr float kElbowRoom = 0.1f;
constexpr float kReachUsed = 0.9f;

}  // namespace

void PerfabHomeLode::Init(PerfabHomeMap& map, const MonsterCreator& creator, Vec2 place) {
    homeMap = map;
    configLodeItem = creator.configLodeItem;
    health.Init(creator.hp + Kind().hp);
    attacks.Init(creator.power + Kind().power);
    rewards.money = creator.money;
    rewards.score = creator.score;

    // Creates `LocalBody`, which the radius below and the starting animation need.
    WearBody();
    rigidbody2D->SetPosition(place);
    rigidbody2D->SetRadius(LocalBody->colliderRadius * Kind().scaleBody);
    aiPath->slowdownDistance = attacks.distace_attaked;
    // The second limit wins for a short reach: if the radii and elbow room add up to 1.2 and the
    // reach is 1, the agent stops at 0.9, still near enough for `Chase` to attack.
    aiPath->endReachedDistance =
        std::min(rigidbody2D->Radius() + kRoleRadius + kElbowRoom, attacks.distace_attaked * kReachUsed);
    // Has to follow `SetRadius`, since the obstacle is sized from that radius.
    if (Avatar() == MonsterAvatar::MA_DesertBoss) TakeRoot();

    // `status` begins as `SM_Born`, so a kind without a birth clip must be stood up here; no
    // closing event would release it.
    Kind().isBornAnimator ? PlayBorn() : PlayStand();
}

Vec2 PerfabHomeLode::PostionAttack() const {
    return Position() + LocalBody->pointAttacked->PositionIn(Owner());
}

Vec2 PerfabHomeLode::PostionBehit() const { return Position() + LocalBody->pointsBehit->PositionIn(Owner()); }

bool PerfabHomeLode::CanLock() const { return LocalBody->CanLock() && !LocalBody->LockTarget(); }

// A kind with `lockDir` is not turned by `FaceTo` and counts as facing towards positive x.
bool PerfabHomeLode::faceDir() const { return Kind().lockDir || body->scale.x > 0; }

void PerfabHomeLode::FaceTo(Vec2 point) {
    if (!Kind().lockDir) body->scale = PerfabHomeRole::Facing(Position(), point);
}

void PerfabHomeLode::DodgeAttacked() const {
    homeMap->effects.AddWorldTextHP(Position() + kPosHP, "<color=white>闪避</color>");
}

// Kills without going through `MonsterHealth::Fall`, where rewards are paid. A seed's body is
// hidden, so it is removed at once instead of playing a death clip.
void PerfabHomeLode::DoDeath() {
    if (isDeath()) return;
    if (isSeed()) return Vanish();
    health.hp = 0;
    PlayDeath();
}

void PerfabHomeLode::Vanish() {
    // Set before the removal, so whoever still holds a handle sees a dead monster.
    status = SM_Death;
    homeMap->waves.RemoveMonster(*this);
}

void PerfabHomeLode::PlayAttack() {
    Enter(SM_Attacking);
    if (Avatar() == MonsterAvatar::MA_BombSpider) LocalBody->animator->SetBool("live", false);
}

void PerfabHomeLode::PlayBehit() {
    Enter(SM_Behit);
    // Restarts the clip even when the monster is already flinching, a case in which `Enter` does
    // nothing.
    LocalBody->animator->Play("onhit");
}

bool PerfabHomeLode::PlayrRevive() {
    if (revive_count >= Kind().revives.size()) return false;
    const ConfigLodeRevive& stage = Kind().revives[revive_count++];
    // Each stage is reckoned from the values at spawning, so the stages do not compound. `hp`
    // itself is not refilled until the `kRevived` event.
    health.hp_max = AtLeastOne(ApplyRate(health.hp_max_base, stage.hp_percent));
    attacks.power = AtLeastOne(ApplyRate(attacks.power_base, stage.power_percent));
    attacks.time_rate_attacked = Kind().time_rate_attacked / stage.power_speed;
    Enter(SM_Revive);
    return true;
}

void PerfabHomeLode::PlaySeed() {
    time_seed = 0;
    // Written directly, because `Show` would also pass the state on to the animator.
    status = SM_Seed;
    LocalBody->Owner().Hide();
    gameObjectSeed->Show();
}

void PerfabHomeLode::PlayDeath() {
    if (Avatar() == MonsterAvatar::MA_BombSpider) LocalBody->animator->SetBool("live", false);
    Show(SM_Death);
    chase.RemoveSlow();
    // From here until `kDeathOver` the body is still in the wave and playing its clip, but it no
    // longer walks or collides.
    aiPath->SetEnabled(false);
    rigidbody2D->SetEnabled(false);
    if (dynamicGridObstacle) {
        dynamicGridObstacle->SetEnabled(false);
        // Must follow the disabling, or the graph would be rebuilt with the obstacle still in it.
        dynamicGridObstacle->UpdateGraph();
    }
}

void PerfabHomeLode::HitColor() { LocalBody->animator->Play("color", kColorLayer); }

void PerfabHomeLode::OnRoleEvent(int code) {
    switch (code) {
        case MonsterCode::kBornOver:
        case MonsterCode::kBehitOver:
        case MonsterCode::kReviveOver: return PlayStand();
        case MonsterCode::kRevived:
            if (Kind().isAngerColor) AngerColor();
            // Refilled while `SM_Revive` still shields the monster from hits, so it is at full
            // strength when `kReviveOver` makes it a target.
            health.hp = health.hp_max;
            return;
        case MonsterCode::kDeathOver: Vanish(); return homeMap->waves.OnEventMonsterRevive();
        case MonsterCode::kAward:
            if (isBoss()) homeMap->award.OpenGameEndAward();
            return;
        default:
            // The death clip may start in the middle of an attack; attack events that still arrive
            // are dropped.
            if (!isDeath()) OnAttackEvent(code);
    }
}

void PerfabHomeLode::OnAttach() {
    Owner().Add<TouchObject>().monster = *this;
    rigidbody2D = Owner().Add<Rigidbody2D>(kCollider);
    aiPath = Owner().Add<PathAgent>(*rigidbody2D);
    aiPath->isStopped = true;
}

void PerfabHomeLode::OnFrame() {
    const float dt = Time::Delta();
    // The halt is the default of each frame, and `Chase` lifts it. Attacking, flinching or locked
    // monsters therefore stay where they are.
    aiPath->isStopped = true;
    UpdateBar();
    chase.UpdateSlow(dt);
    // Cooldowns and regeneration stand still during birth, revival, seed and death.
    if (CanLook()) {
        attacks.UpdateClocks(dt);
        health.Update(dt);
    }
    // A lock breaks off even an attack. It comes after the health update, so a monster that has
    // just died of returned damage is not held.
    if (UpdateLock(dt)) return PlayStand();
    if (IsFree()) {
        chase.Update(dt);
    } else if (isSeed()) {
        UpdateSeed(dt);
    }
}

void PerfabHomeLode::OnBeforeDraw() {
    if (isBoss()) {
        homeMap->hud.SetBossHP(health.Fill());
    } else if (gameObjectUI->IsShown()) {
        imageSlider->SetValue(health.Fill());
    }
}

void PerfabHomeLode::WearBody() {
    bodyScale->scale *= Kind().scaleBody;
    // The avatar's number is the index, so the order of `bodys` must match the enum.
    LocalBody = bodys.at(static_cast<std::size_t>(Avatar())).Create(*bodyScale);
    // The seed state hides the body and later shows it again, and the animator has to go on from
    // where it was.
    LocalBody->animator->keepsStateWhenDisabled = true;
    LocalBody->roleEvent->callback = Bound(*this, &PerfabHomeLode::OnRoleEvent);
    if (Avatar() == MonsterAvatar::MA_BombSpider) LocalBody->animator->SetBool("live", true);
    gameObjectUI->position = LocalBody->PostionBlood() * Kind().scaleBody;
    textName->SetText(Kind().name);
    if (isBoss()) homeMap->hud.SetBossHP(1);
}

void PerfabHomeLode::TakeRoot() {
    // `listDistanceSortMonster` adds this to its radius, so a scale of 1.5 lets the boss be found
    // from 3 further away.
    bodyRadius = Kind().scaleBody * 2;
    aiPath->SetEnabled(false);
    rigidbody2D->SetKinematic(true);
    // Agents may come right up to the collider, or no drone could ever touch it.
    dynamicGridObstacle = Owner().Add<PathObstacle>(rigidbody2D->Radius() - PathGraph::kClearance);
    dynamicGridObstacle->UpdateGraph();
}

void PerfabHomeLode::AngerColor() { LocalBody->animator->SetBool("anger", true); }

void PerfabHomeLode::Enter(emStatusMonster next) {
    // Asking for the current state changes nothing, and death is final: a late call to stand
    // cannot bring the monster back.
    if (next != status && !isDeath()) Show(next);
}

void PerfabHomeLode::Show(emStatusMonster next) {
    status = next;
    Animator& animator = *LocalBody->animator;
    const bool blinks = next == SM_Attacking && Avatar() == MonsterAvatar::MA_BombSpider;
    // Set on every change of state, so the bomb spider's flicker speed does not carry over into
    // its death clip.
    animator.speed = blinks ? Kind().flickerSpeed : 1;
    animator.SetInteger("status", next);
}

void PerfabHomeLode::UpdateBar() { gameObjectUI->SetShown(CanLook() && !isBoss() && !health.isFullHP()); }

bool PerfabHomeLode::UpdateLock(float dt) {
    if (timeLock <= 0) return false;
    timeLock -= dt;
    const bool isHeld = timeLock > 0 && CanLook();
    LocalBody->SetLockTarget(isHeld);
    // On the frame where the time runs out this is false, and the body's lock has just been
    // cleared. With 0.03 seconds left and frames of 0.02, the first frame holds and the second
    // releases.
    return isHeld;
}

void PerfabHomeLode::UpdateSeed(float dt) {
    time_seed += dt;
    if (time_seed <= kSeedSeconds) return;
    gameObjectSeed->Hide();
    LocalBody->Owner().Show();
    // The fall left `hp` at 0, so it is filled before the monster can be hit again. `wasSeed`
    // stays set, and its next fall is final.
    health.hp = health.hp_max;
    PlayStand();
}

void PerfabHomeLode::OnAttackEvent(int code) {
    switch (code) {
        case MonsterCode::kStrike: return attacks.Strike();
        case MonsterCode::kShot: return attacks.Shoot();
        case MonsterCode::kBlink: return attacks.Blink();
        case MonsterCode::kIceStrike1:
        case MonsterCode::kIceStrike2:
        case MonsterCode::kIceStrike3: return attacks.IceStrike();
        // `Chase` restarted the cooldown at the beginning, and this does so again, so the wait
        // counts from the end: a rate of 2 with a clip of 0.8 seconds puts attacks about 2.8
        // apart. An attack cut short keeps the earlier start.
        case MonsterCode::kAttackOver: attacks.RestartCooldown(); return PlayStand();
        // The rain is released in one event, which also ends the ultimate; the ice boss strikes on
        // up to three events and ends on one of its own.
        case MonsterCode::kFireRain: attacks.FireRain(); [[fallthrough]];
        case MonsterCode::kIceOver: attacks.RestartUltimate(); return PlayStand();
        default: return;
    }
}

}  // namespace myriad
