/*
 * Frees SDL objects, turns SDL's last error into an exception, and copies surfaces into RGBA
 * bitmaps.
 */
#include "platform/video/sdl_support.h"

#include <SDL_render.h>

#include <stdexcept>

namespace myriad {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

// SDL keeps only its latest error, so call this before another SDL call can replace the reason.
void ThrowSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Bitmap BitmapOf(SDL_Surface& surface) {
    // Palettes and colour keys need the longer way round, which costs another copy.
    if (surface.format->palette != nullptr || SDL_HasColorKey(&surface)) {
        const SdlPointer<SDL_Surface> converted(
            SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) return {};
        // A key left on the copy would send the call below into this branch again. RGBA32 has no
        // palette, so the second call goes straight to the copy.
        SDL_SetColorKey(converted.get(), SDL_FALSE, 0);
        return BitmapOf(*converted);
    }
    Bitmap picture({surface.w, surface.h});
    // Both row lengths are passed because a surface may pad its rows.
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.begin(), picture.BytesPerRow());
    return picture;
}

}  // namespace myriad
