/*
 * Compares a frame's cost while scrolling through a package of 30 items with that for 300. Both
 * benchmarks share ScrollPackage, which prepares tables and save, opens the package tab, and then
 * times scroll, frame and paint together. The preparation lies before the loop and is not timed.
 */
#include "battle/home_land.h"
#include "bench_game.h"
#include "cost_limit.h"
#include "engine/ui/scroll_view.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

/// One frame of the open package, up to the finished draw list. The map is closed, since the battle would
/// hide the difference.
void ScrollPackage(benchmark::State& run, int items) {
    BenchGame game([items](GlobalRole& state) {
        ConfigDescription& tables = *ConfigDescription::Instance();
        tables.homeConfig.configRoleData.count_package = items;
        std::erase_if(tables.evolutionConfig.configEvolution.treesHome, [](const ConfigEvolutionHome& row) {
            return row.kind == emEvolutionHomeClass::EHC_Package_CountMax;
        });
        tables.init();
        BuildLateSave(state, {.items = items});
    });
    game.Wait(0.1);
    HomeLand::Instance()->CloseMap();
    GameState().lockSave = true;
    game.Tap("#tab.package");

    ScrollView& view = *MainCanvasControl::Instance()->layerPackageControl->FindBelow<ScrollView>();
    for (auto _ : run) {
        constexpr float kStep = 17;
        // Goes back to 0 at the end, so the run can last as long as the library wants.
        view.ScrollTo(view.Offset() < view.MaxOffset() ? view.Offset() + kStep : 0);
        game.Frame();
        game.Paint();
    }
}

void ScrollSmallPackage(benchmark::State& run) { ScrollPackage(run, 30); }
void ScrollLargePackage(benchmark::State& run) { ScrollPackage(run, 300); }

BENCHMARK(ScrollSmallPackage);
BENCHMARK(ScrollLargePackage);
// Ten times the items may cost at most twice the time, so a cost that grew in step with them would
// fail.
const CostLimit kScrolling("ScrollLargePackage", 2, "ScrollSmallPackage");

}  // namespace
}  // namespace myriad
