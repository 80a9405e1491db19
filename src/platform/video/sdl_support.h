#pragma once

#include <string>

#include "engine/gfx/bitmap.h"
#include "platform/video/sdl_pointer.h"

namespace myriad {

/// Throws `std::runtime_error` with `what` and SDL's reason.
[[noreturn]] void ThrowSdlError(const std::string& what);

/// A copy of the surface's pixels, whatever their format.
Bitmap BitmapOf(SDL_Surface& surface);

/// The PNG picture in `file`, or nothing, with SDL's reason, when it cannot be read; a name that leads to no
/// plain file is not opened.
SdlPointer<SDL_Surface> ReadPngSurface(const std::string& file);

}  // namespace myriad
