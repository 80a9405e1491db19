#include "ui/main_canvas/layer_animator_money_score.h"

#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "foundation/audio/audio_effect_manager.h"
#include "state/global_role.h"
#include "ui/widgets/perfab_runner.h"

namespace myriad {

void LayerAnimatorMoneyScore::AddMoney(Vec2 pos, int count) {
    if (!GameState().isEffectOpen()) return;
    AudioEffectManager::PlayTop("moremoney");
    StartRoutine(Launch(pos, count, targetMoney, PerfabRunner::kMoney));
}

void LayerAnimatorMoneyScore::AddScore(Vec2 pos, int count) {
    if (!GameState().isEffectOpen()) return;
    AudioEffectManager::PlayTop("morediamond");
    StartRoutine(Launch(pos, count, targetScore, PerfabRunner::kScore));
}

void LayerAnimatorMoneyScore::OnEventTriggerClick(Vec2 point) {
    constexpr int kTouchCoins = 20;
    AddMoney(point, kTouchCoins);
}

Routine LayerAnimatorMoneyScore::Launch(Vec2 pos, int count, Ref<Object> target, int code) {
    constexpr float kSpeed = 20 * kCanvasPerWorldUnit;
    for (int i = 0; i < count; ++i) {
        const Vec2 start = pos + LookRandom().InsideUnitCircle() * kCanvasPerWorldUnit;
        perfabRunner.Create(Owner(), start).RunPlay(target->WorldPosition(), code, kSpeed);
        co_await Wait::PhysicsStep();
    }
}

}  // namespace myriad
