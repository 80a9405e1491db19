#pragma once

#include <string>

#include "engine/gfx/bitmap.h"
#include "platform/video/sdl_pointer.h"

namespace myriad {

/// Throws `std::runtime_error` with `what` and SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);

/// A copy of the surface's pixels, whatever their format.
Bitmap BitmapOf(SDL_Surface& surface);

}  // namespace myriad
