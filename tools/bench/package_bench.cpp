#include "app/driver/driver.h"
#include "battle/home_land.h"
#include "cost_limit.h"
#include "engine/core/temporary_folder.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/renderer.h"
#include "engine/ui/scroll_view.h"
#include "samples/late_save.h"
#include "services/startup/scene_names.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

class IdleRenderer final : public Renderer {
    struct IdleTexture final : Texture {
        void Write(int, int, const Bitmap&) override {}
    };

    std::unique_ptr<Texture> CreateTexture(PixelSize) override { return std::make_unique<IdleTexture>(); }
    void Draw(const DrawList&) override {}
};

/// One frame of the open package, up to the finished draw list. The map is closed, since the battle would
/// hide the difference.
void ScrollPackage(benchmark::State& run, int items) {
    const TemporaryFolder folder;
    DriverOptions options;
    options.app.dataFolder = folder.Path();
    options.app.assetsFolder = MYRIAD_ASSETS_DIR;
    options.app.scene = kGameScene;
    Driver game(options, [items](App&) {
        ConfigDescription& tables = *ConfigDescription::Instance();
        tables.homeConfig.configRoleData.count_package = items;
        std::erase_if(tables.evolutionConfig.configEvolution.treesHome, [](const ConfigEvolutionHome& row) {
            return row.kind == emEvolutionHomeClass::EHC_Package_CountMax;
        });
        tables.init();
        BuildLateSave(GameState(), {.items = items});
        GameState().Save();
    });
    game.Wait(0.1);
    HomeLand::Instance()->CloseMap();
    GameState().lockSave = true;
    game.Tap("#tab.package");

    ScrollView& view = *MainCanvasControl::Instance()->layerPackageControl->FindBelow<ScrollView>();
    IdleRenderer renderer;
    Painter painter(renderer);
    for (auto _ : run) {
        constexpr float kStep = 17;
        view.ScrollTo(view.Offset() < view.MaxOffset() ? view.Offset() + kStep : 0);
        game.Frame();
        painter.BeginFrame({});
        game.GetApp().GetEngine().Draw(painter);
    }
}

void ScrollSmallPackage(benchmark::State& run) { ScrollPackage(run, 30); }
void ScrollLargePackage(benchmark::State& run) { ScrollPackage(run, 300); }

BENCHMARK(ScrollSmallPackage);
BENCHMARK(ScrollLargePackage);
const CostLimit kScrolling("ScrollLargePackage", 2, "ScrollSmallPackage");

}  // namespace
}  // namespace myriad
