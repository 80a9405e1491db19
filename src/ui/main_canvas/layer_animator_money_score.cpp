#include "ui/main_canvas/layer_animator_money_score.h"

#include "engine/core/random.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/screen.h"
#include "foundation/audio/audio_effect_manager.h"
#include "state/global_role.h"
#include "ui/widgets/perfab_runner.h"

namespace myriad {
namespace {

constexpr float kSpeed = 20 * kCanvasPerWorldUnit;

}  // namespace

void LayerAnimatorMoneyScore::AddMoney(Vec2 pos, int count) {
    if (!Announce("moremoney")) return;
    StartRoutine(Launch(pos, count, targetMoney, PerfabRunner::kMoney));
}

void LayerAnimatorMoneyScore::AddScore(Vec2 pos, int count) {
    if (!Announce("morediamond")) return;
    StartRoutine(Launch(pos, count, targetScore, PerfabRunner::kScore));
}

void LayerAnimatorMoneyScore::OnEventTriggerClick(Vec2 point) {
    // The coins fan out below the finger, slow down there and then fly into the counter as every runner
    // does: about half a second in all, wherever on the counter the finger lands.
    constexpr int kTouchCoins = 20;
    constexpr float kJitter = 12;                         // Of the starting points around the finger.
    constexpr float kFanFrom = 30, kFanTo = 150;          // Degrees down from the x axis.
    constexpr float kNearest = 110, kFarthest = 220;      // How far a coin spreads.
    constexpr float kQuickest = 0.28f, kSlowest = 0.36f;  // Scaled seconds of the spread.
    constexpr float kEdge = 40;                           // Spread points stay this far inside the screen.
    if (!Announce("moremoney")) return;
    Random& looks = LookRandom();
    for (int i = 0; i < kTouchCoins; ++i) {
        const Vec2 start = point + looks.InsideUnitCircle() * kJitter;
        Vec2 spread = start + Direction(looks.Range(kFanFrom, kFanTo)) * looks.Range(kNearest, kFarthest);
        // A coin that would leave the screen at the side turns back from it.
        if (spread.x < kEdge) spread.x = 2 * kEdge - spread.x;
        if (spread.x > Screen::kWidth - kEdge) spread.x = 2 * (Screen::kWidth - kEdge) - spread.x;
        PerfabRunner& coin = perfabRunner.Create(Owner(), start);
        coin.SpreadTo(spread, looks.Range(kQuickest, kSlowest));
        coin.RunPlay(targetMoney->WorldPosition(), PerfabRunner::kMoney, kSpeed);
    }
}

bool LayerAnimatorMoneyScore::Announce(std::string_view sound) {
    if (!GameState().isEffectOpen()) return false;
    AudioEffectManager::PlayTop(sound);
    return true;
}

Routine LayerAnimatorMoneyScore::Launch(Vec2 pos, int count, Ref<Object> target, int code) {
    for (int i = 0; i < count; ++i) {
        const Vec2 start = pos + LookRandom().InsideUnitCircle() * kCanvasPerWorldUnit;
        perfabRunner.Create(Owner(), start).RunPlay(target->WorldPosition(), code, kSpeed);
        co_await Wait::PhysicsStep();
    }
}

}  // namespace myriad
