/*
 * Fits a text into a room by measuring once and breaking lines as often as needed. `Measure`
 * stores running pen positions in font sizes, so `Width` is one subtraction times the current
 * size, and a smaller size needs no new measuring. `Set` tries sizes downwards until the text fits
 * or the least size is reached. `LineArea` and `LinkAt` work on the lines that the last attempt
 * left.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/font.h"
#include "engine/text/line_breaks.h"

namespace myriad {
namespace {

/// In canvas units. Without it, rounding could push a text out of a room of its own size.
constexpr float kSlack = 0.05f;
/// In font sizes.
constexpr float kSpriteAdvance = 1.2f;

float AlignedShare(TextAlign align) {
    return align == TextAlign::kLeft ? 0.f : align == TextAlign::kCentre ? 0.5f : 1.f;
}

}  // namespace

std::string PlainText(std::string_view markup) { return RichText::Parse(markup).Plain(); }

void TextLayout::Set(std::string_view markup, const TextStyle& wanted, Vec2 room, bool rich) {
    text = rich ? RichText::Parse(markup) : RichText::Literal(markup);
    style = wanted;
    // Break opportunities depend on the text alone, so they are found at most once per `Set` and
    // serve every size tried.
    breakAfter.clear();
    Measure();

    // Whole steps keep the number of glyph sizes small.
    room += kSlack;
    // With size 14.5 and least size 12 this tries 14.5, 13.5, 12.5 and 12. A size that starts at
    // or below the least is tried once, unchanged.
    for (;; style.size = std::max(style.size - 1, style.leastSize)) {
        const bool least = !(style.size > style.leastSize);
        // A style that does not wrap breaks only at line feeds until the least size, where
        // wrapping is the last resort.
        BreakLines(style.wrap || least ? room.x : kUnbounded);
        overflows = size.x > room.x || size.y > room.y;
        if (!overflows || least) return;
    }
}

Rect TextLayout::LineArea(std::size_t line, const Rect& area) const {
    const float width = Width(lines[line].begin, lines[line].end);
    const float height = style.size * style.lineHeight;
    return {area.x + (area.width - width) * AlignedShare(style.align),
            area.y + (area.height - size.y) / 2 + static_cast<float>(line) * height, width, height};
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point, const Rect& area) const {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Rect lineArea = LineArea(index, area);
        if (!lineArea.Contains(point)) continue;
        const Line& line = lines[index];
        std::size_t under = line.begin;
        while (under + 1 < line.end && lineArea.x + Width(line.begin, under + 1) <= point.x) ++under;
        const int link = text.characters[under].link;
        if (link != RichText::kNone) return text.links[link];
    }
    return std::nullopt;
}

void TextLayout::Measure() {
    Font& font = *Font::Instance();
    // There is one more entry than characters, and a line feed gets one of no width, so that
    // indices match those of the text.
    pens.assign(1, 0.f);
    for (const auto& character : text.characters) {
        float advance = 0;
        if (character.IsSprite()) {
            advance = kSpriteAdvance;
        } else if (character.code != U'\n') {
            advance = font.Advance(character.code, style.bold);
        }
        pens.push_back(pens.back() + advance);
    }
}

/// A line feed at the very end opens no further line.
void TextLayout::BreakLines(float width) {
    const auto& characters = text.characters;
    lines.clear();
    std::size_t begin = 0;
    // The body runs at least once, which gives an empty text its one line. The `++begin` at the
    // end steps over the line feed.
    do {
        std::size_t paragraphEnd = begin;
        while (paragraphEnd < characters.size() && characters[paragraphEnd].code != U'\n') ++paragraphEnd;
        do {
            const bool wraps = begin < paragraphEnd && Width(begin, paragraphEnd) > width;
            const std::size_t next = wraps ? WrapPoint(begin, paragraphEnd, width) : paragraphEnd;
            // Only a wrapped line loses its trailing spaces; those at the end of a paragraph count
            // towards its width.
            std::size_t end = next;
            while (wraps && end > begin && characters[end - 1].code == U' ') --end;
            lines.push_back({begin, end});
            begin = next;
        } while (begin < paragraphEnd);
    } while (++begin < characters.size());

    size = {0, static_cast<float>(lines.size()) * style.size * style.lineHeight};
    for (const Line& line : lines) size.x = std::max(size.x, Width(line.begin, line.end));
}

/// Where the next line starts. Spaces may hang over the edge, and a word longer than a line is split.
std::size_t TextLayout::WrapPoint(std::size_t begin, std::size_t end, float width) {
    if (breakAfter.empty()) breakAfter = FindLineBreaks(text);
    // At least one character is taken even if it is too wide, or the caller would never advance.
    std::size_t fitting = begin + 1;
    while (fitting < end && (Width(begin, fitting + 1) <= width || text.characters[fitting].code == U' ')) {
        ++fitting;
    }
    if (fitting == end) return end;
    // Goes back to the last permitted break; if there is none, the word is cut at `fitting`.
    for (std::size_t next = fitting; next > begin; --next) {
        if (breakAfter[next - 1]) return next;
    }
    return fitting;
}

}  // namespace myriad
