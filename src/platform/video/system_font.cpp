#include "platform/video/system_font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

constexpr long kSimplifiedChineseFace = 2;
/// Sizes are whole points. At this resolution a point is a quarter of a pixel.
constexpr unsigned kDotsPerInch = 18;
constexpr float kPointsPerPixel = 72.f / kDotsPerInch;
/// The font's design grid. At this pixel size its advances are whole numbers.
constexpr float kUnitsPerEm = 1000;

/// Cuts the blank margins off a line of one glyph, whose pen stands at (penX, baseline).
GlyphPicture Trimmed(const Bitmap& line, int penX, int baseline) {
    int left = line.Width();
    int top = line.Height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < line.Height(); ++y) {
        for (int x = 0; x < line.Width(); ++x) {
            if (line.At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right <= left) return {};

    Bitmap ink({right - left, bottom - top});
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) ink.At(x - left, y - top) = {255, 255, 255, line.At(x, y).a};
    }
    return {std::move(ink), left - penX, top - baseline};
}

}  // namespace

class SystemFont::Face {
public:
    explicit Face(const std::string& file) {
        if (TTF_Init() != 0) ThrowSdlError("cannot start the font library");
        font = TTF_OpenFontIndex(file.c_str(), 1, kSimplifiedChineseFace);
        if (!font) {
            TTF_Quit();
            ThrowSdlError("the font Noto Sans CJK is missing (install the package fonts-noto-cjk)");
        }
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }

    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* AtSize(float pixelSize) {
        const int wanted = std::max(1, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
        if (wanted != points) TTF_SetFontSizeDPI(font, wanted, kDotsPerInch, kDotsPerInch);
        points = wanted;
        return font;
    }

private:
    TTF_Font* font = nullptr;
    int points = 0;
};

SystemFont::SystemFont()
    : faces{std::make_unique<Face>(MYRIAD_FONT_REGULAR), std::make_unique<Face>(MYRIAD_FONT_BOLD)} {}

SystemFont::~SystemFont() = default;

std::optional<float> SystemFont::Advance(char32_t character, bool bold) {
    TTF_Font* font = faces[bold]->AtSize(kUnitsPerEm);
    int advance = 0;
    if (!TTF_GlyphIsProvided32(font, character) ||
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
        return std::nullopt;
    }
    return static_cast<float>(advance) / kUnitsPerEm;
}

GlyphPicture SystemFont::Rasterize(char32_t character, bool bold, float pixelSize) {
    TTF_Font* font = faces[bold]->AtSize(pixelSize);
    int left = 0;
    int height = 0;
    if (TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &height, nullptr) != 0) return {};
    const SdlPointer<SDL_Surface> line(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}));
    if (!line) return {};
    // The surface grows to hold a glyph that reaches left of the pen or above the line.
    return Trimmed(BitmapOf(*line), std::max(0, -left), std::max(TTF_FontAscent(font), height));
}

}  // namespace myriad
