/*
 * Runs one role on the map as a state machine. Init builds the body and the skill for the role's
 * kind; from then on OnFrame updates life and skill, and Act chooses between standing, walking,
 * lying dead and leaving. Attacks and skills advance on codes from the body's clips, which reach
 * OnRoleEvent and go on to the skill or the strikes. Status is assigned only in Enter, which keeps
 * physics and animator in step with it. Init has to come before the first frame, because homeMap,
 * roleData, skill and localRoleBody are set there.
 */
#include "battle/roles/perfab_home_role.h"

#include "battle/battle_rules.h"
#include "battle/bodies/clip_codes.h"
#include "battle/bodies/role_body.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/skills/role_skill.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/animation/animator.h"
#include "engine/paths/path_agent.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

constexpr Rigidbody2D::Shape kCollider{
    .radius = kRoleRadius, .layer = kRoleLayer, .touches = kMonsterLayer | kShipLayer};
constexpr float kSpacing = 1;
constexpr float kSecondsDead = 1.5f;
constexpr float kSecondsBetweenSearches = 1;
constexpr Vec2 kHealEffectPlace{0, 0.65f};

/// In a long frame the agent walks on unwatched, up to this share of the reach.
constexpr float kReachUsed = 0.9f;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares RoleSkill,
// and unique_ptr needs the complete type to destroy it.
PerfabHomeRole::PerfabHomeRole() = default;

PerfabHomeRole::~PerfabHomeRole() = default;

// The order matters: a skill's constructor may read roleData, ExtraReach and ShieldRate need the
// skill, and DoStand needs the body's animator. An avatar beyond the end of roleBodys makes at()
// throw.
void PerfabHomeRole::Init(PerfabHomeMap& map, RoleDataPtr record) {
    homeMap = map;
    roleData = std::move(record);
    const ConfigRoleBase& kind = *roleData->configRoleBase;
    localRoleBody = roleBodys.at(static_cast<std::size_t>(kind.avatar)).Create(*brave);
    localRoleBody->animator->keepsStateWhenDisabled = true;
    localRoleBody->callback = Bound(*this, &PerfabHomeRole::OnRoleEvent);

    skill = RoleSkill::For(*this);
    distance_attacked = kind.distance_attacked + skill->ExtraReach();
    life.RaiseShield(std::int64_t{Bonus().nEvolutionShieldHP} + skill->ShieldRate());
    gameObjectShieldSlider->SetShown(!life.bigShieldHPMax.IsZero());
    gameObjectGoldSlider->SetShown(skill->ShowsGodBar());
    DoStand();
}

bool PerfabHomeRole::IsRobot() const { return roleData->configRoleBase->avatar == RoleBodyAvatar::RBA_robot; }

bool PerfabHomeRole::FreeSkill() const { return skill->IsBlessed(); }

BigInteger PerfabHomeRole::Power() const { return roleData->RoleAttack(); }

int PerfabHomeRole::CountRoleGodForKind() const {
    return GameState().CountRoleGodForKind(static_cast<int>(roleData->configRoleBase->avatar));
}

Vec2 PerfabHomeRole::PostionAttack() const { return Position() + localRoleBody->PointAttacked(Owner()); }

// Measured to the edge of the monster: a reach of 5 and a bodyRadius of 1 still hit at a distance
// of 6.
bool PerfabHomeRole::IsInReach(const PerfabHomeLode& monster) const {
    return glm::distance(Position(), monster.Position()) <= distance_attacked + monster.bodyRadius;
}

// With work_ReAttaked at 1500, a strike of -200 gives -30. Heals and zero give 0.
BigInteger PerfabHomeRole::ReAttackedPower(const BigInteger& change) const {
    return roleData->work_ReAttaked > 0 && change.Sign() < 0 ? ApplyRate(change, roleData->work_ReAttaked)
                                                             : 0;
}

void PerfabHomeRole::RollDizzy(const ConfigLodeItem& attacker) {
    if (VTUtils::Random(attacker.dizzyPercent, 100)) PlayDizzy(attacker.timeDizzyRange.Value());
}

// A new stun replaces the time left of the old one, even when it is shorter.
void PerfabHomeRole::PlayDizzy(float time) {
    if (isDeath()) return;
    timeDizzy = time;
    Enter(SR_Dizziness);
}

void PerfabHomeRole::Relife() {
    life.Restore();
    DoStand();
}

// Goes round AddRoleHP, so neither shield, defence nor immunity can prevent it.
void PerfabHomeRole::PlayerDeath() {
    life.Drain();
    DoDeath();
}

void PerfabHomeRole::PlayAddBloodEffect() {
    if (EffectsAreOn()) CreateAt(effectAddBlood, *contentAddBlood, kHealEffectPlace);
}

// The state changes before the map is told, so that OnRoleDeath finds this role already dead.
void PerfabHomeRole::DoDeath() {
    homeMap->effects.AddEffectToMap(effectRoleDeath, Position());
    timeDead = 0;
    Enter(SR_Death);
    homeMap->OnRoleDeath();
}

void PerfabHomeRole::OnRoleEvent(int code) {
    if (isDeath()) return;
    if (code == RoleCode::kCallDrones) {
        skill->CallUVAHelp();
    } else if (code == RoleCode::kSkillOver) {
        // The skill is closed in any living state, but only a role still in its skill stands up.
        // Without the check a stun that began during the clip would be cut short.
        skill->OnSkillOver();
        if (status == SR_Flower_Skill) DoStand();
    } else if (code == RoleCode::kSkill) {
        if (status == SR_Flower_Skill) skill->OnSkillFrame();
    } else if (status == SR_Working) {
        // Outside SR_Working the remaining codes are dropped, so a late event of an interrupted
        // clip neither shoots nor strikes.
        OnAttackEvent(code);
    }
}

void PerfabHomeRole::OnAttach() {
    rigidbody2D = Owner().Add<Rigidbody2D>(kCollider);
    aiPath = Owner().Add<PathAgent>(*rigidbody2D);
    aiPath->spacing = kSpacing;
}

void PerfabHomeRole::OnFrame() {
    const float dt = Time::Delta();
    // Halting is the default of every frame. Only WalkTo, called from Act, releases the agent
    // again, so no state has to stop it on leaving.
    aiPath->isStopped = true;
    life.Update(dt);
    if (time_flower_skill_lock > 0) time_flower_skill_lock -= dt;
    // A flower can enter its skill in here. Act runs later and then finds SR_Flower_Skill, so the
    // role doesn't also walk or attack in that frame.
    skill->Update(dt);
    gameObjectGoldSlider->SetShown(skill->ShowsGodBar());
    Act(dt);
    const bool isAttacking = status == SR_Working && targetMonster;
    aiPath->edgesRound = isAttacking ? std::optional(targetMonster->Position()) : std::nullopt;
    // Refreshed each frame because a brave's haste can end in the middle of an attack.
    localRoleBody->animator->speed = AnimatorSpeed();
}

void PerfabHomeRole::OnBeforeDraw() {
    imageSlider->SetValue(life.LifeFill());
    imageShieldSlider->SetValue(life.ShieldFill());
    if (gameObjectGoldSlider->IsShown()) {
        iamgeGoldSlider->SetValue(skill->GodBarFill());
        textGoldSlider->SetText(std::to_string(skill->GodCount()));
    }
}

void PerfabHomeRole::OnDestroy() {
    if (homeMap) homeMap->team.RemoveRole(*this);
}

void PerfabHomeRole::Enter(emStatusRole next) {
    // Assigned first, because CanLook and AnimatorSpeed below depend on it.
    status = next;
    effectDizzy->SetShown(status == SR_Dizziness);
    rigidbody2D->SetKinematic(CanLook());
    Animator& animator = *localRoleBody->animator;
    animator.speed = AnimatorSpeed();
    animator.SetInteger("status", status);
}

void PerfabHomeRole::DoWork(int frame) {
    localRoleBody->animator->SetInteger("frame", frame);
    Enter(SR_Working);
}

float PerfabHomeRole::AnimatorSpeed() const {
    if (status == SR_RunToWork) return 1 / roleData->SpeedRun(0);
    if (status != SR_Working) return 1;
    return ConfigRoleBase::speed_base_role[static_cast<std::size_t>(roleData->configRoleBase->avatar)] /
           SpeedAttack();
}

float PerfabHomeRole::SpeedAttack() const { return roleData->SpeedAttack(skill->Haste()); }

void PerfabHomeRole::Act(float dt) {
    switch (status) {
        case SR_Stand: return Stand();
        case SR_RunToWork: return RunToWork(dt);
        case SR_RunToShip: return RunToShip();
        case SR_Dizziness:
            if ((timeDizzy -= dt) < 0) DoStand();
            return;
        case SR_Death: return LieDead(dt);
        case SR_Working:
        case SR_Flower_Skill: return;  // The clip's events go on from here.
    }
}

void PerfabHomeRole::Stand() {
    // Comes before the game-over test, so roles go back to the ship even when the game has ended.
    if (homeMap->isEmptyMonster()) {
        targetMonster = nullptr;
        return DoRunShip();
    }
    if (homeMap->GetGameOver() || skill->TakesTurn()) return;
    if (!targetMonster) targetMonster = homeMap->targets.FindTarget(Position());
    if (!targetMonster) return;
    if (!targetMonster->CanLook()) {
        // A dead target is only dropped here; the search for another waits until the next frame.
        targetMonster = nullptr;
    } else if (!Engage(*targetMonster)) {
        DoRun();
    }
}

void PerfabHomeRole::RunToWork(float dt) {
    if (homeMap->GetGameOver()) return DoStand();
    if (targetMonster && (time_finder += dt) > kSecondsBetweenSearches) {
        time_finder = 0;
        // When the search finds nobody, the old target is kept and judged below.
        if (PerfabHomeLode* nearer = homeMap->targets.FindTarget(Position())) targetMonster = nearer;
    }
    if (!targetMonster || !targetMonster->CanLook()) {
        targetMonster = nullptr;
        DoStand();
    } else if (!Engage(*targetMonster)) {
        // Stopping short of the full reach makes sure that IsInReach holds on arrival: with a
        // reach of 5 and a bodyRadius of 1 it stops at 5.4 of 6.
        WalkTo(*targetMonster->rigidbody2D, (distance_attacked + targetMonster->bodyRadius) * kReachUsed);
    }
}

void PerfabHomeRole::RunToShip() {
    if (!isAreaShip) return WalkTo(*homeMap->motherShip->area, 0);
    homeMap->team.RemoveRole(*this);
    Discard(Owner());
}

void PerfabHomeRole::LieDead(float dt) {
    timeDead += dt;
    // With no revival left the role stays down, but it is asked again each frame, so a heart
    // gained later still raises it.
    if (timeDead <= kSecondsDead || homeMap->team.counRelife <= 0) return;
    // Under the defeat banner nobody stands up again, and no heart is spent.
    if (homeMap->flow.isGameOver == LevelFlow::Outcome::kLost) return;
    Relife();
    homeMap->team.reduceHearts(-1);
}

// The skill is tried before the distance, so a brave can begin its blessing while the target is
// still out of reach.
bool PerfabHomeRole::Engage(PerfabHomeLode& target) {
    if (skill->Open()) return true;
    if (!IsInReach(target)) return false;
    FaceTo(target.Position());
    DoWork(0);
    return true;
}

void PerfabHomeRole::WalkTo(Rigidbody2D& goal, float stopDistance) {
    FaceTo(goal.Position());
    aiPath->destination = goal;
    aiPath->endReachedDistance = stopDistance;
    aiPath->maxSpeed = roleData->MetresRun(0);
    aiPath->isStopped = false;
}

void PerfabHomeRole::OnAttackEvent(int code) {
    if (code == RoleCode::kShot) {
        if (targetMonster && !homeMap->GetGameOver()) skill->Shoot(*targetMonster);
    } else if (code == RoleCode::kShotOver || code == RoleCode::kComboOver) {
        DoStand();
    } else if (code >= RoleCode::kStrike && code < RoleCode::kComboStep) {
        strikes.Melee(code - RoleCode::kStrike);
    } else if (code >= RoleCode::kComboStep && code < RoleCode::kComboOver) {
        // A combo goes on only if the last strike left a living target. Step code kComboStep
        // starts frame 1, since frame 0 was started by Engage.
        strikes.isHitIn ? DoWork(code - RoleCode::kComboStep + 1) : DoStand();
    }
}

}  // namespace myriad
