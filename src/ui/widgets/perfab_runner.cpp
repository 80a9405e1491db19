#include "ui/widgets/perfab_runner.h"

#include "engine/core/time.h"

namespace myriad {

void PerfabRunner::RunPlay(Vec2 target, int code, float newSpeed) {
    imageMoney->SetShown(code == kMoney);
    imageScore->SetShown(code == kScore);
    posTarget = target;
    speed = newSpeed;
}

void PerfabRunner::OnFrame() {
    const Vec2 next = MoveTowards(Owner().WorldPosition(), posTarget, speed * Time::Delta());
    Owner().SetWorldPosition(next);
    if (next == posTarget) Owner().Destroy();
}

}  // namespace myriad
