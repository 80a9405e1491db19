#include "platform/video/sdl_support.h"

#include <SDL_render.h>

#include <cstring>
#include <stdexcept>

namespace myriad {

void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

Bitmap BitmapOf(SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        const SdlPointer<SDL_Surface> converted(
            SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        return converted ? BitmapOf(*converted) : Bitmap();
    }
    Bitmap picture({surface.w, surface.h});
    const auto* row = static_cast<const char*>(surface.pixels);
    for (int y = 0; y < surface.h && surface.w > 0; ++y, row += surface.pitch) {
        std::memcpy(&picture.At(0, y), row, static_cast<std::size_t>(picture.BytesPerRow()));
    }
    return picture;
}

}  // namespace myriad
