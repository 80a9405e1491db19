#include "bench_game.h"
#include "cost_limit.h"
#include "samples/late_save.h"
#include "state/global_role.h"

namespace myriad {
namespace {

/// Undrawn frames of a late game, which owns every card, after the given taps.
void MeasureFrames(benchmark::State& bench, std::initializer_list<std::string_view> taps) {
    BenchGame game([](GlobalRole& state) { BuildLateSave(state, {.roles = 4}); });
    GameState().lockSave = true;
    game.Wait(1);
    for (const std::string_view target : taps) game.Tap(target);
    game.Wait(1);
    for (auto _ : bench) game.Frame();
}

void FrameOnHomeTab(benchmark::State& bench) { MeasureFrames(bench, {}); }

void FrameOnUnfoldedCollection(benchmark::State& bench) {
    MeasureFrames(bench, {"#tab.collection", "#open.cards"});
}

// Equal counts, so that both see the same stretch of the battle.
constexpr int kFrames = 6000;
BENCHMARK(FrameOnHomeTab)->Iterations(kFrames);
BENCHMARK(FrameOnUnfoldedCollection)->Iterations(kFrames);
const CostLimit kCollection("FrameOnUnfoldedCollection", 2, "FrameOnHomeTab");

}  // namespace
}  // namespace myriad
