#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace myriad {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The text without its tags, with `<br>` as a line feed.
std::string PlainText(std::string_view markup);

/// A rich text broken into lines. It is measured with the live `Font`.
class TextLayout {
public:
    /// The characters from `begin` up to `end`, without the line feed or the spaces that it was broken at.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// Shrinks and wraps the text to fit `room`, either side of which may be `kUnbounded`. Setting it again
    /// with its own size as the room gives the same lines. With `rich` off, tags are ordinary text.
    void Set(std::string_view markup, const TextStyle& style, Vec2 room, bool rich = true);

    /// The widest line, and the height of all lines. An empty text is one line high.
    Vec2 Size() const { return size; }
    /// Whether the text overflows its room even at its least size.
    bool Overflows() const { return overflows; }
    /// The target of the `<link=...>` under a point, for the text drawn into `area`.
    std::optional<std::string> LinkAt(Vec2 point, const Rect& area) const;

    /// The style as it is drawn: its size is the one that the text has shrunk to.
    const TextStyle& Style() const { return style; }
    std::span<const RichText::Character> Characters() const { return text.characters; }
    std::span<const Line> Lines() const { return lines; }
    /// Where a line lies when the text is drawn into `area`.
    Rect LineArea(std::size_t line, const Rect& area) const;
    /// The width of the characters from `begin` up to `end`.
    float Width(std::size_t begin, std::size_t end) const { return (pens[end] - pens[begin]) * style.size; }

private:
    void Measure();
    void BreakLines(float width);
    std::size_t WrapPoint(std::size_t begin, std::size_t end, float width);

    RichText text;
    TextStyle style;
    std::vector<float> pens;       ///< Before each character and after the last, in font sizes.
    std::vector<bool> breakAfter;  ///< Found only once a line has to wrap.
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool overflows = false;
};

}  // namespace myriad
