#pragma once

#include "engine/math/color.h"

namespace myriad {

enum class TextAlign { kLeft, kCentre, kRight };

/// Lengths are in canvas units.
struct TextStyle {
    float size = 24;
    Color color;
    bool bold = false;
    TextAlign align = TextAlign::kLeft;
    /// Without it, lines break only at line feeds and `<br>`, and a long one makes the text shrink.
    bool wrap = false;
    float outline = 0;
    Color outlineColor = Color::Hex(0x141a36);
    float lineHeight = 1.35f;  ///< Times the size.
    float leastSize = 18;      ///< Text shrinks to this size; if it is still too wide it wraps.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace myriad
