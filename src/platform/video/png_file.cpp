#include "platform/video/png_file.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

/// The signature, and the length and name of the chunk that holds the size.
constexpr char kHeaderStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
constexpr Uint32 kLongestSide = 8192;

struct PngHeader {
    char start[sizeof kHeaderStart - 1];
    Uint32 width;  ///< Big-endian, as is the height.
    Uint32 height;
};

}  // namespace

std::optional<PixelSize> ReadPngSize(const std::string& file) {
    const SdlPointer<SDL_RWops> stream(SDL_RWFromFile(file.c_str(), "rb"));
    PngHeader header{};
    if (!stream || SDL_RWread(stream.get(), &header, sizeof header, 1) != 1) return std::nullopt;
    if (std::memcmp(header.start, kHeaderStart, sizeof header.start) != 0) return std::nullopt;

    const Uint32 width = SDL_SwapBE32(header.width);
    const Uint32 height = SDL_SwapBE32(header.height);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

Bitmap ReadPng(const std::string& file) {
    const SdlPointer<SDL_RWops> stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) return {};
    const SdlPointer<SDL_Surface> surface(IMG_LoadPNG_RW(stream.get()));
    return surface ? BitmapOf(*surface) : Bitmap();
}

void WritePng(const Bitmap& picture, const std::string& file) {
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.begin()), picture.Width(), picture.Height(), 32, picture.BytesPerRow(),
        SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("cannot write " + file);
}

}  // namespace myriad
