#pragma once

#include <functional>

#include "engine/gfx/painter.h"
#include "platform/video/sdl_renderer.h"

namespace myriad {

class Engine;

/// The window's twin without a display: it draws into pictures. Create one only when a picture is wanted,
/// and keep it no longer than the `GraphicsAssets` that it draws with.
class OffscreenWindow {
public:
    explicit OffscreenWindow(PixelSize size);

    /// The engine's frame as a window of this size would show it.
    Bitmap Capture(Engine& engine);
    /// What `draw` paints, with the canvas placed by `view`.
    Bitmap Capture(const Viewport& view, const std::function<void(Painter&)>& draw);

    /// What the last capture drew.
    const DrawList& Frame() const { return painter.Frame(); }

private:
    PixelSize size;
    SdlPointer<SDL_Surface> surface;
    SdlRenderer renderer;
    Painter painter{renderer};
};

}  // namespace myriad
