#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace myriad {

/// Four bytes in memory order. The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// The pixel with its brightness and alpha but without its hue.
inline Pixel Greyed(Pixel pixel) {
    const auto brightness = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    return {brightness, brightness, brightness, pixel.a};
}

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels in main memory, row by row from the top.
class Bitmap {
public:
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.width) * size.height, fill) {}

    PixelSize Size() const { return size; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }
    bool Empty() const { return pixels.empty(); }
    int BytesPerRow() const { return size.width * static_cast<int>(sizeof(Pixel)); }

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    Pixel* begin() { return pixels.data(); }
    Pixel* end() { return pixels.data() + pixels.size(); }
    const Pixel* begin() const { return pixels.data(); }
    const Pixel* end() const { return pixels.data() + pixels.size(); }

private:
    PixelSize size;
    std::vector<Pixel> pixels;
};

}  // namespace myriad
