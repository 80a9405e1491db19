/*
 * Decides once a frame what a free monster does, and steers it through its path agent. A pull
 * comes before everything else; then an ultimate, the desert boss's call for help, or search and
 * chase. `PerfabHomeLode::OnFrame` stops the agent before each update, so a monster walks only in
 * frames where `Chase` releases it again.
 */
#include "battle/monsters/monster_chase.h"

#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/paths/path_agent.h"
#include "tables/home_config.h"

namespace myriad {
namespace {

constexpr float kSecondsBetweenSearches = 1;
constexpr float kWholeMap = 100000;
constexpr int kVineSlowCode = 1;

/// Below this sideways speed it keeps its facing, or it would flicker on a way straight up or down.
constexpr float kTurningSpeed = 0.05f;

}  // namespace

void MonsterChase::Update(float dt) {
    if (!UpdatePull(dt)) Decide(dt);
    // Asked again because `Decide` may just have begun an attack, which the gait would overwrite.
    if (monster.IsFree()) ShowGait();
}

void MonsterChase::UpdateSlow(float dt) {
    if (buff_slow_value > 0 && (buff_slow_time -= dt) < 0) RemoveSlow();
}

void MonsterChase::StopMoveToPostion(Vec2 point, float seconds) {
    isStop = true;
    posMoveCenterLast = monster.Position();
    posMoveCenter = point;
    move_time = 0;
    move_timeMax = seconds;
    monster.PlayStand();
}

bool MonsterChase::AddBuffer(const ConfigBufferItem* buff, int value, float time) {
    if (buff == nullptr || buff->kind != emBuffKind::BF_SLOW) return false;
    // An equal value passes and restarts the time: under a slow of 50, another 50 renews it and 30
    // is refused.
    if (monster.Kind().isNotOnHit || value < buff_slow_value) return false;
    buff_slow_value = value;
    buff_slow_time = time;
    monster.effectSlowTree->SetShown(buff->code == kVineSlowCode);
    return true;
}

void MonsterChase::RemoveSlow() {
    buff_slow_value = 0;
    monster.effectSlowTree->Hide();
}

float MonsterChase::RunSpeed() const {
    // The slow is a divisor, so it cannot bring the speed to zero: 1500 with a slow of 50 gives
    // 1.5 / 1.5 = 1, and a slow of 100 halves the speed.
    return static_cast<float>(monster.Kind().speed_move) / 1000 /
           (static_cast<float>(buff_slow_value) / 100 + 1);
}

bool MonsterChase::UpdatePull(float dt) {
    if (!isStop) return false;
    move_time += dt;
    isStop = move_time < move_timeMax;
    // The last step uses exactly 1, so the monster lands on the point without overshooting, and a
    // pull of 0 seconds does not divide by zero. That frame returns false, and the monster decides
    // again at once.
    const float progress = isStop ? move_time / move_timeMax : 1;
    monster.rigidbody2D->SetPosition(posMoveCenterLast + (posMoveCenter - posMoveCenterLast) * progress);
    return isStop;
}

void MonsterChase::Decide(float dt) {
    MonsterAttacks& attacks = monster.attacks;
    if (attacks.IsUltimateReady()) return monster.PlayUltimateSkills();
    if (monster.Avatar() == MonsterAvatar::MA_DesertBoss) {
        if (!attacks.IsReady()) return;
        // Restarted even if no help can be called, so the next try waits a full period.
        attacks.RestartCooldown();
        if (monster.homeMap->waves.CanCallHelp()) monster.PlayAttack();
        return;
    }
    Search(dt);
    // Comes after the search, because a search that finds no one leaves the old target in place.
    if (targetHomeRole && targetHomeRole->isDeath()) targetHomeRole = nullptr;
    if (targetHomeRole) Chase(*targetHomeRole);
}

// Without a target it searches every frame; with one, about once a second, so that a nearer role
// can take over.
void MonsterChase::Search(float dt) {
    time_finder += dt;
    if (time_finder > kSecondsBetweenSearches) {
        time_finder = 0;
    } else if (targetHomeRole) {
        return;
    }
    const float sight = monster.health.bHate ? kWholeMap : monster.Kind().eye_radius;
    if (PerfabHomeRole* role = monster.homeMap->targets.FindNeareastRole(monster.Position(), sight))
        targetHomeRole = role;
}

void MonsterChase::Chase(PerfabHomeRole& target) {
    monster.FaceTo(target.Position());
    if (glm::distance(monster.Position(), target.Position()) <= monster.attacks.distace_attaked) {
        if (monster.attacks.IsReady()) {
            monster.attacks.RestartCooldown();
            return monster.PlayAttack();
        }
        // While its attack cools down a tree holds its ground; the others go on closing in.
        if (monster.Avatar() == MonsterAvatar::MA_Tree) return;
    }
    PathAgent& agent = *monster.aiPath;
    agent.destination = target.rigidbody2D;
    agent.maxSpeed = RunSpeed();
    agent.isStopped = false;
}

void MonsterChase::ShowGait() {
    const PathAgent& agent = *monster.aiPath;
    const Vec2 velocity = agent.Velocity();
    if (agent.isStopped || velocity == Vec2{0, 0}) return monster.PlayStand();
    // Replaces the facing set in `Chase`: on a detour it looks where it walks, not at its target.
    if (std::abs(velocity.x) > kTurningSpeed) monster.FaceTo(monster.Position() + velocity);
    monster.PlayRun();
}

}  // namespace myriad
