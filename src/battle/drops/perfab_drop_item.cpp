/*
 * Moves a drop through three timed stages: a curved pop from where it was created, a rest, and a
 * straight flight to a fixed target. RunToTarget or ChipRunToTarget must follow creation at once,
 * because Launch sets the target and the callback that the last stage needs. OnStart takes the
 * curve from the position the object has by then, and OnFrame advances the stages.
 */
#include "battle/drops/perfab_drop_item.h"

#include "battle/drops/weapon_particle_contorl.h"
#include "battle/field.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/gfx/sprite_renderer.h"
#include "foundation/scene/bezier_utils.h"
#include "state/equipment/role_item.h"
#include "tables/package_config.h"

namespace myriad {
namespace {

constexpr float timeBezier = 0.3f;
constexpr float kRestSeconds = 1;
constexpr float timeMoveToHome = 0.5f;
constexpr float kPopDistance = 3;
constexpr float kPopHeight = 0.5f;
constexpr Color kChipColor = Color::Hex(0xc59bff);
constexpr Color kBigChipColor = Color::Hex(0x00ff00);

}  // namespace

void PerfabDropItem::RunToTarget(Vec2 target, RoleItemPtr item, Callback onArrival) {
    roleItem = std::move(item);
    effectDropItem->Show();
    icon->SetSprite(roleItem->configToolItem->icon);
    weaponParticleContorl->SetStartColor(roleItem->ColorQuality());
    Launch(kEquipment, target, std::move(onArrival));
}

void PerfabDropItem::ChipRunToTarget(Vec2 target, bool isBigChip, Callback onArrival) {
    effectDropChip->Show();
    weaponParticleContorl->SetStartColor(isBigChip ? kBigChipColor : kChipColor);
    Launch(isBigChip ? kBigChip : kChip, target, std::move(onArrival));
}

void PerfabDropItem::OnStart() {
    posA = Owner().position;
    posC = posA + LookRandom().InsideUnitCircle() * kPopDistance;
    // Both middle points lie 0.5 above the higher end, so the path rises before it falls. Popping
    // from y 1 to y 3 puts them at 3.5.
    const float top = std::max(posA.y, posC.y) + kPopHeight;
    posB1 = {posA.x, top};
    posB = {(posA.x + posC.x) / 2, top};
}

void PerfabDropItem::OnFrame() {
    wait += Time::Delta();
    Vec2& position = Owner().position;
    switch (status) {
        case Status::kPopping:
            // The cap at 1 absorbs a late frame: 0.36 s of 0.3 would be 1.2 and overshoot. The
            // drop thus ends on posC, where the flight starts.
            position = BezierUtils::BezierCurve(posA, posB1, posB, posC, std::min(wait / timeBezier, 1.f));
            if (wait > timeBezier) Enter(Status::kResting);
            break;
        case Status::kResting:
            if (wait > kRestSeconds) Enter(Status::kFlying);
            break;
        case Status::kFlying:
            position = posC + (posTarget - posC) * std::min(wait / timeMoveToHome, 1.f);
            if (wait > timeMoveToHome) Close();
            break;
    }
}

void PerfabDropItem::Launch(Look look, Vec2 target, Callback onArrival) {
    for (int i = 0; i < kLookCount; ++i) icons[i]->SetShown(i == look);
    posTarget = target;
    callback = std::move(onArrival);
}

void PerfabDropItem::Enter(Status next) {
    status = next;
    // Time beyond the end of a stage is dropped, so each stage lasts its full length.
    wait = 0;
}

void PerfabDropItem::Close() {
    // The callback comes first because it still reads roleItem and the position of the owner. It
    // must not be empty, since calling an empty std::function throws.
    callback(*this);
    Discard(Owner());
}

}  // namespace myriad
