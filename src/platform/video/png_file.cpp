/*
 * Moves pictures between PNG files and memory. A full read takes the file's bytes into memory
 * under a size limit and decodes them there, while the size query looks at the first bytes only.
 * Writing encodes the whole picture in memory before the file is opened, so a failed encoding
 * leaves an existing file untouched. Failed reads give an empty result, and failed writes throw.
 */
#include "platform/video/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <system_error>

#include "engine/core/plain_file.h"
#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

/// The signature, and the length and name of the chunk that holds the size.
constexpr char kHeaderStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";
constexpr Uint32 kLongestSide = 8192;
/// Far more than the largest picture that side allows, packed.
constexpr std::size_t kMostBytes = 64 << 20;

// Lies over the first 24 bytes of the file: 16 that are fixed, then two sides of 4 bytes. The `-
// 1` drops the zero that ends the literal.
struct PngHeader {
    char start[sizeof kHeaderStart - 1];
    Uint32 width;  ///< Big-endian, as is the height.
    Uint32 height;
};

/// A stream that appends what is written to `bytes`, so that the encoder's writes cannot fail unseen. It
/// frees itself when it is closed.
SDL_RWops* GrowingText(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) ThrowSdlError("cannot encode a picture");
    stream->hidden.unknown.data1 = &bytes;
    // A negative size tells SDL that the length is unknown.
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("cannot seek"); };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes, and takes anything below `count` as a failure.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Throws when any of it could not be written, and then leaves no part of a picture behind.
void WriteWhole(const std::string& file, std::string_view bytes) {
    const int output = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (output < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + file);
    int error = 0;
    // One write may take only part of the bytes, so the rest goes round again. A write of 0
    // becomes EIO, or the loop could spin for ever.
    while (!bytes.empty() && error == 0) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(output, bytes.data(), bytes.size()));
        if (written <= 0) error = written < 0 ? errno : EIO;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    struct stat status {};
    // Asked while the file is still open, so that a failed write to a device or a pipe does not
    // remove its name.
    const bool isFile = ::fstat(output, &status) == 0 && S_ISREG(status.st_mode);
    // Closing can report a write that failed late. An earlier error stays the one that is thrown.
    if (::close(output) < 0 && error == 0) error = errno;
    if (error == 0) return;
    if (isFile) ::unlink(file.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + file);
}

}  // namespace

SdlPointer<SDL_Surface> ReadPngSurface(const std::string& file) {
    std::string bytes;
    try {
        bytes = ReadPlainFile(file, kMostBytes);
    } catch (const std::system_error& error) {
        // The reason goes where SDL keeps its own, so callers ask SDL_GetError whichever step
        // failed. The "%s" keeps a percent sign in a file name from being read as a format.
        SDL_SetError("%s", error.what());
        return nullptr;
    }
    // The stream only borrows `bytes`, which is declared first and so outlives it.
    const SdlPointer<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return SdlPointer<SDL_Surface>(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
}

std::optional<PixelSize> ReadPngSize(const std::string& file) {
    PngHeader header{};
    try {
        const FileDescriptor picture = OpenPlainFile(file, kMostBytes);
        if (::read(picture.Get(), &header, sizeof header) != sizeof header) return std::nullopt;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    if (std::memcmp(header.start, kHeaderStart, sizeof header.start) != 0) return std::nullopt;

    // The bytes 00 00 01 00 mean 256, whatever the machine's own byte order.
    const Uint32 width = SDL_SwapBE32(header.width);
    const Uint32 height = SDL_SwapBE32(header.height);
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

Bitmap ReadPng(const std::string& file) {
    const SdlPointer<SDL_Surface> surface = ReadPngSurface(file);
    return surface ? BitmapOf(*surface) : Bitmap();
}

void WritePng(const Bitmap& picture, const std::string& file) {
    // The surface borrows the picture's pixels without a copy. SDL asks for a pointer to mutable
    // data, though encoding only reads it.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.begin()), picture.Width(), picture.Height(), 32, picture.BytesPerRow(),
        SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    // The last argument makes SDL_image close the stream, which frees it.
    if (!surface || IMG_SavePNG_RW(surface.get(), GrowingText(bytes), 1) != 0)
        ThrowSdlError("cannot write " + file);
    WriteWhole(file, bytes);
}

}  // namespace myriad
