#pragma once

#include <optional>

#include "engine/gfx/viewport.h"
#include "engine/ui/input.h"

union SDL_Event;

namespace myriad {

/// What the event means to the widgets, if anything. The left button is the finger, and SDL reports the
/// first finger on a touch screen as that button. `view` is the canvas in the units of the mouse.
std::optional<InputEvent> InputEventOf(const SDL_Event& event, const Viewport& view);

}  // namespace myriad
