/*
 * Steers a drone at a monster and blows it up on contact. Each physics step checks the target and
 * hands its body to the path agent; the trigger's callback leads to `Explode`, which damages the
 * monsters in range and removes the drone.
 */
#include "battle/bullets/uav_control.h"

#include "battle/bodies/touch_object.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/paths/path_agent.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/rate.h"

namespace myriad {
namespace {

constexpr Rigidbody2D::Shape kTrigger{
    .radius = 0.2f, .isTrigger = true, .layer = kDroneLayer, .touches = kMonsterLayer};
constexpr float kSpacing = 0.4f;

}  // namespace

void UAVControl::OnAttach() {
    // The body comes first, because the path agent is built on it.
    rigidbody2D = Owner().Add<Rigidbody2D>(kTrigger);
    rigidbody2D->onTriggerEnter = Bound(*this, &UAVControl::OnTouch);
    aiPath = Owner().Add<PathAgent>(*rigidbody2D);
    aiPath->spacing = kSpacing;
}

void UAVControl::OnPhysicsStep() {
    if (!target) {
        target = homeMap->targets.FindTarget(rigidbody2D->Position());
    } else if (!target->CanLook()) {
        // A lost target is only dropped in this step; the search for another waits until the next
        // one, and the agent has no destination meanwhile.
        target = nullptr;
    }
    aiPath->destination = target ? target->rigidbody2D : nullptr;
}

void UAVControl::OnBeforeDraw() {
    ShowLook();
    if (target) body->scale = PerfabHomeRole::Facing(rigidbody2D->Position(), target->Position());
}

void UAVControl::ShowLook() {
    gameObjects[kAnimated]->SetShown(EffectsAreOn());
    gameObjects[kStill]->SetShown(!EffectsAreOn());
}

void UAVControl::OnTouch(Rigidbody2D& other) {
    const auto* touched = other.Owner().Get<TouchObject>();
    // Any monster sets it off, not just `target`.
    if (touched != nullptr && touched->monster) Explode();
}

void UAVControl::Explode() {
    const Vec2 centre = rigidbody2D->Position();
    homeMap->effects.AddEffectToMap(effect, centre, radius_UAV);
    for (const BulletTargetSort& victim : homeMap->targets.listDistanceSortMonster(centre, radius_UAV)) {
        // Rolled anew for each victim, so one blast can mix critical and plain hits. A critical
        // rate of 15000 turns a power of 200 into 300; without the hunter all hits are plain.
        const std::int64_t critical = fromRole ? fromRole->strikes.DoubleWork() : 0;
        if (critical > 0) {
            victim.monster->AttackedHP(-ApplyRate(power, critical), HitCode::kCritical, HitSource::kDrone);
        } else {
            victim.monster->AttackedHP(-power, HitCode::kPlain, HitSource::kDrone);
        }
    }
    AudioEffectManager::Play("rsboom");
    // Comes last, as the drone is given up here.
    homeMap->projectiles.RemoveUAV(*this);
}

}  // namespace myriad
