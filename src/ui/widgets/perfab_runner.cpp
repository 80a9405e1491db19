/*
 * Moves an icon in two phases: an optional eased drift to a spread point, then a steady flight to
 * the target, where it destroys itself.
 */
#include "ui/widgets/perfab_runner.h"

#include <algorithm>

#include "engine/animation/easing.h"
#include "engine/core/time.h"

namespace myriad {

void PerfabRunner::RunPlay(Vec2 target, int code, float newSpeed) {
    imageMoney->SetShown(code == kMoney);
    imageScore->SetShown(code == kScore);
    posTarget = target;
    speed = newSpeed;
}

void PerfabRunner::SpreadTo(Vec2 point, float seconds) {
    spreadFrom = Owner().WorldPosition();
    spreadPoint = point;
    spreadSeconds = seconds;
    spreadElapsed = 0;
}

void PerfabRunner::OnFrame() {
    // Without SpreadTo both times are 0, so the flight starts at once.
    if (spreadElapsed < spreadSeconds) {
        spreadElapsed += Time::Delta();
        // Capped at 1, so a long last frame does not overshoot the spread point.
        const float share = Eased(Ease::kOut, std::min(spreadElapsed / spreadSeconds, 1.0f));
        Owner().SetWorldPosition(spreadFrom + (spreadPoint - spreadFrom) * share);
        return;
    }
    const Vec2 next = MoveTowards(Owner().WorldPosition(), posTarget, speed * Time::Delta());
    Owner().SetWorldPosition(next);
    // The exact comparison relies on MoveTowards returning the target itself once it is within one
    // step.
    if (next == posTarget) Owner().Destroy();
}

}  // namespace myriad
