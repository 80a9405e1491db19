/*
 * Moves a pet between standing and walking, with the animator's status as the only record of which
 * of the two it is in. Stand draws a pause, OnFrame counts it down and then picks a target, and
 * Walk returns to Stand on arrival.
 */
#include "minigames/cultivation/perfab_baby_pet_control.h"

#include "battle/bodies/enemy_body_control.h"
#include "battle/monsters/home_lode_base.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tables/cultivation_config.h"

namespace myriad {
namespace {

constexpr Vec2 kLawnReach{4, 5};

}  // namespace

Vec2 PerfabBabyPetControl::RandomPostion() {
    return {LookRandom().Range(-kLawnReach.x, kLawnReach.x), LookRandom().Range(-kLawnReach.y, kLawnReach.y)};
}

void PerfabBabyPetControl::OnStart() {
    const ConfigPetCultivation* kind = saveCultivationPet->configPetCultivation();
    // localBody stays null for an unknown kind, which OnFrame takes as nothing to move.
    if (kind == nullptr) {
        Owner().Hide();
        return;
    }
    localBody = bodys.at(static_cast<std::size_t>(kind->avatar)).Create(*body);
    Stand();
}

void PerfabBabyPetControl::OnFrame() {
    if (!localBody) return;
    if (localBody->animator->GetInteger("status") == HomeLodeBase::SM_Run) {
        Walk();
    } else if ((time -= Time::Delta()) < 0) {
        posTarget = RandomPostion();
        localBody->animator->SetInteger("status", HomeLodeBase::SM_Run);
    }
}

void PerfabBabyPetControl::Stand() {
    localBody->animator->SetInteger("status", HomeLodeBase::SM_Stand);
    time = LookRandom().Range(5.0f, 10.0f);
}

void PerfabBabyPetControl::Walk() {
    Vec2& position = Owner().position;
    body->scale = PerfabHomeRole::Facing(position, posTarget);
    const float step = speedmove * Time::Delta();
    const float distance = glm::distance(position, posTarget);
    // Ends within one step of the target: at 0.2 units a second and a frame of 0.05 s that is
    // 0.01. It also catches a distance of zero before the division below.
    if (distance <= step) {
        Stand();
    } else {
        position += (posTarget - position) * (step / distance);
    }
}

}  // namespace myriad
