#pragma once

#include <unordered_map>

#include "engine/core/singleton.h"
#include "engine/text/glyph_source.h"

namespace myriad {

/// The typeface of the running game.
class Font : public Singleton<Font> {
public:
    explicit Font(GlyphSource& source) : source(source) { BecomeInstance(); }

    /// How far the pen moves, in font sizes. A character that the font lacks is logged once, and takes
    /// the room of the box that is drawn for it.
    float Advance(char32_t character, bool bold);
    GlyphSource& Source() { return source; }

private:
    GlyphSource& source;
    std::unordered_map<char32_t, float> advances[2];  ///< Regular, then bold.
};

}  // namespace myriad
