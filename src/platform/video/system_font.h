#pragma once

#include <array>
#include <memory>

#include "engine/text/glyph_source.h"

namespace myriad {

/// Noto Sans CJK SC, from where the build found it.
class SystemFont final : public GlyphSource {
public:
    /// Throws `std::runtime_error` with a line for the player when the font is not installed.
    SystemFont();
    ~SystemFont() override;

    std::optional<float> Advance(char32_t character, bool bold) override;
    GlyphPicture Rasterize(char32_t character, bool bold, float pixelSize) override;

private:
    class Face;

    std::array<std::unique_ptr<Face>, 2> faces;  ///< Regular, then bold.
};

}  // namespace myriad
