#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/geometry.h"
#include "engine/text/text_style.h"

namespace myriad {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The text without its tags, with `<br>` as a line feed.
std::string PlainText(std::string_view markup);

/// A rich text broken into lines.
class TextLayout {
public:
    /// Shrinks and wraps the text to fit `room`, either side of which may be `kUnbounded`. Setting it again
    /// with its own size as the room gives the same lines. With `rich` off, tags are ordinary text.
    void Set(std::string_view markup, const TextStyle& style, Vec2 room, bool rich = true);

    /// The widest line, and the height of all lines. An empty text is one line high.
    Vec2 Size() const;
    /// Whether the text overflows its room even at its least size.
    bool Overflows() const;
    /// The target of the `<link=...>` under a point, for the text drawn into `area`.
    std::optional<std::string> LinkAt(Vec2 point, const Rect& area) const;
};

}  // namespace myriad
