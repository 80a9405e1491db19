#pragma once

#include <optional>

#include "engine/gfx/bitmap.h"

namespace myriad {

struct GlyphPicture {
    Bitmap picture;  ///< White, with the glyph in its alpha. Empty for a blank.
    int left = 0;    ///< Pixels from the pen to the picture's left edge.
    int top = 0;     ///< Pixels from the baseline down to the picture's top edge; mostly negative.
};

/// The game's one typeface, regular and bold.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    /// How far the pen moves, in font sizes. Rasterises nothing. Empty when the font lacks the character.
    virtual std::optional<float> Advance(char32_t character, bool bold) = 0;
    virtual GlyphPicture Rasterize(char32_t character, bool bold, float pixelSize) = 0;
};

}  // namespace myriad
