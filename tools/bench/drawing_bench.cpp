/*
 * Measures what a crowded screen costs, from changing its labels to the pixels SDL draws. Each
 * benchmark builds a CrowdedScreen, whose constructor loads the scene and warms its caches.
 * Prepare() then makes a new draw list and Submit() hands the latest one to SDL, so Submit()
 * relies on an earlier Prepare(). Timing the two together and apart shows the share of each, and
 * Report() fails a run that needs too many draw calls or goes back to the art or font.
 */
#include <SDL_render.h>
#include <fmt/core.h>

#include "cost_limit.h"
#include "engine/engine.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/sprite_library.h"
#include "engine/text/font.h"
#include "engine/ui/nodes.h"
#include "engine/ui/text.h"
#include "platform/video/art_folder.h"
#include "platform/video/sdl_renderer.h"
#include "platform/video/system_font.h"

namespace myriad {
namespace {

constexpr int kLabels = 150;
constexpr int kSpritesPerLabel = 4;
constexpr std::size_t kMostDrawCalls = 30;
constexpr std::string_view kIcons[] = {"icons/money", "icons/essence", "icons/star",     "icons/attack",
                                       "icons/life",  "icons/better",  "icons/tab_home", "icons/fragment"};

/// The game's art and font, counting every visit to their files.
class CountedSources final : public PictureSource, public GlyphSource {
public:
    std::optional<PixelSize> SizeOf(std::string_view path) override { return Counted(art).SizeOf(path); }
    Bitmap Decode(std::string_view path) override { return Counted(art).Decode(path); }
    std::optional<float> Advance(char32_t code, bool bold) override {
        return Counted(font).Advance(code, bold);
    }
    GlyphPicture Rasterize(char32_t code, bool bold, float size) override {
        return Counted(font).Rasterize(code, bold, size);
    }

    int visits = 0;

private:
    template <class Source>
    Source& Counted(Source& source) {
        // Counts a visit before the source is asked, so a failed request counts as well.
        ++visits;
        return source;
    }

    ArtFolder art{MYRIAD_ASSETS_DIR};
    SystemFont font;
};

/// 600 sprites interleaved with 150 outlined labels that change every frame. SDL draws them in software,
/// so that no display is needed.
class CrowdedScreen {
public:
    CrowdedScreen() {
        engine.scenes.Register("crowd", [this]() -> Object& { return Build(); });
        engine.scenes.Load("crowd");
        // These frames bring the icons and glyphs into the caches. The count is cleared
        // afterwards, so any visit that Report() sees was made by a warm frame.
        for (int warming = 0; warming < 3; ++warming) Prepare();
        sources.visits = 0;
    }

    /// All of a frame up to the finished draw list.
    void Prepare() {
        for (const Ref<Text>& label : labels) {
            // 7919 shares no factor with 100000, so all amounts turn up before one repeats. The
            // first two are 7919 and 15838, shown as 79.19 and 158.38. After 150 labels the amount
            // has moved on by 87850, so each label differs from its last frame.
            amount = (amount + 7919) % 100000;
            label->SetText(fmt::format("暴击-{}.{:02}万", amount / 100, amount % 100));
        }
        engine.Frame(1.f / 60);
        painter.BeginFrame({});
        engine.Draw(painter);
    }

    void Submit() {
        renderer.Draw(painter.Frame());
        // SDL may queue its drawing; flushing makes the work happen inside the measured time.
        SDL_RenderFlush(renderer.Handle());
    }

    void Report(benchmark::State& state) const {
        const DrawList& frame = painter.Frame();
        state.counters["quads"] = static_cast<double>(frame.Quads().size());
        state.counters["calls"] = static_cast<double>(frame.Batches().size());
        if (frame.Batches().size() > kMostDrawCalls) state.SkipWithError("too many draw calls");
        if (sources.visits != 0) state.SkipWithError("a warm frame rasterised a glyph or opened a file");
    }

private:
    Node Build() {
        const Node grid = Grid({.columns = 6});
        for (int index = 0; index < kLabels; ++index) {
            const Node icons = Row({});
            for (int icon = 0; icon < kSpritesPerLabel; ++icon) {
                // Each label's icons start one further along the list of eight, so label 7 shows
                // icons 7, 0, 1 and 2.
                icons.Add(Picture(kIcons[(index + icon) % std::size(kIcons)]).Size(30));
            }
            const Node label = Label("", {.size = 18, .bold = true, .outline = 2}).Size(120, 25);
            labels.emplace_back(label.Get<Text>());
            grid.Add(Stack(icons, label).Size(120, 50));
        }
        return FullCanvas().Add(grid);
    }

    CountedSources sources;
    SpriteLibrary sprites{sources};
    Font font{sources};
    SdlPointer<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_XRGB8888)};
    // The software renderer draws into `surface`, which is declared first so that it outlives the
    // renderer.
    SdlRenderer renderer{SDL_CreateSoftwareRenderer(surface.get()), SdlRenderer::Sampling::kNearest};
    Painter painter{renderer};
    Engine engine;
    std::vector<Ref<Text>> labels;
    int amount = 0;
};

void CrowdedFrame(benchmark::State& state) {
    CrowdedScreen screen;
    for (auto _ : state) {
        screen.Prepare();
        screen.Submit();
    }
    screen.Report(state);
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMicrosecond);

void BareQuadsToSdl(benchmark::State& state) {
    CrowdedScreen screen;
    // Submits the last warm-up frame again and again, so nothing but SDL's share is timed.
    for (auto _ : state) screen.Submit();
}
BENCHMARK(BareQuadsToSdl)->Unit(benchmark::kMicrosecond);

/// What is left for the processor when a graphics card does the drawing.
void CrowdedFrameWithoutSdl(benchmark::State& state) {
    CrowdedScreen screen;
    for (auto _ : state) screen.Prepare();
}
BENCHMARK(CrowdedFrameWithoutSdl)->Unit(benchmark::kMicrosecond);

// CrowdedFrame is Prepare() plus Submit(), so a ratio of 1.5 leaves Prepare() half of what SDL
// takes.
const CostLimit kCrowdedFrame("CrowdedFrame", 1.5, "BareQuadsToSdl");

}  // namespace
}  // namespace myriad
