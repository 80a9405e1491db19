#include "platform/video/offscreen_window.h"

#include <SDL_render.h>

#include "engine/engine.h"
#include "engine/gfx/bitmap_filters.h"
#include "engine/gfx/draw_list.h"
#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

/// The software renderer cannot filter what is turned or lies between pixels. Drawing unfiltered at twice
/// the size and halving the result comes close to the window, and leaves text exactly as it is there.
constexpr int kOversampling = 2;
/// It also maps textures in 32 bits, and reads wild memory on triangles much larger than this.
constexpr float kLargestTile = 192;

}  // namespace

OffscreenWindow::OffscreenWindow(PixelSize size)
    : size(size),
      surface(SDL_CreateRGBSurfaceWithFormat(0, size.width * kOversampling, size.height * kOversampling, 32,
                                             SDL_PIXELFORMAT_XRGB8888)),
      renderer(SDL_CreateSoftwareRenderer(surface.get()), SdlRenderer::Sampling::kNearest) {
    SDL_RenderSetScale(renderer.Handle(), kOversampling, kOversampling);
}

Bitmap OffscreenWindow::Capture(Engine& engine) {
    return Capture(Viewport::Fit(engine.screen.Size(), size), [&](Painter& with) { engine.Draw(with); });
}

Bitmap OffscreenWindow::Capture(const Viewport& view, const std::function<void(Painter&)>& draw) {
    painter.BeginFrame(view);
    draw(painter);
    renderer.Draw(painter.Frame().Tiled(kLargestTile));
    SDL_RenderFlush(renderer.Handle());
    return Halved(BitmapOf(*surface));
}

}  // namespace myriad
