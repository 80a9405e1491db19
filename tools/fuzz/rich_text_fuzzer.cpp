// The input is markup, as a gift service's message or a line of the design data may be. Whatever it holds,
// it must read as clean text, and break into lines that lose nothing and fit their room.

#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"
#include "fuzz/fuzzer.h"

namespace myriad {
namespace {

/// Has narrow, wide and weightless characters, and lacks some.
class PlainGlyphs final : public GlyphSource {
    // An e with an acute accent as one character is 0.5 wide, the combining accent U+0301 is 0, a
    // Chinese character is 1, and an emoji from U+10000 up has no glyph.
    std::optional<float> Advance(char32_t character, bool) override {
        if (character >= 0x10000) return std::nullopt;
        return character < 0x300 ? 0.5f : character < 0x370 ? 0.f : 1.f;
    }
    GlyphPicture Rasterize(char32_t, bool, float) override { return {}; }
};

// An index may be kNone or must point into its table. The plain text, read again as a literal,
// must come out unchanged, which shows that nothing was left in it to strip.
void CheckCharacters(const RichText& text) {
    for (const RichText::Character& character : text.characters) {
        Require(character.sprite >= RichText::kNone && character.sprite < RichText::kSpriteCount,
                "a sprite exists");
        Require(character.link >= RichText::kNone && character.link < std::ssize(text.links),
                "a link exists");
    }
    const std::string plain = text.Plain();
    Require(utf8::is_valid(plain), "plain text is UTF-8");
    Require(RichText::Literal(plain).Plain() == plain, "plain text is clean");
}

// Lays the markup out in one room and walks its lines in order, with next at the end of the line
// before.
void CheckLines(std::string_view markup, const TextStyle& style, Vec2 room) {
    TextLayout layout;
    layout.Set(markup, style, room);
    Require(layout.Overflows() || layout.Size().x <= room.x + 1, "a text that fits is within its room");

    std::size_t next = 0;
    for (const TextLayout::Line& line : layout.Lines()) {
        // This must hold before the subspan below, whose length would wrap around if a line began
        // before next.
        Require(next <= line.begin && line.begin <= line.end && line.end <= layout.Characters().size(),
                "lines follow each other");
        // If one line ends at 5 and the next begins at 7, characters 5 and 6 must be blanks or
        // line breaks.
        for (const RichText::Character& skipped : layout.Characters().subspan(next, line.begin - next)) {
            Require(skipped.code == U' ' || skipped.code == U'\n', "only blanks fall between lines");
        }
        next = line.end;
    }
    const Rect area = Rect::Around({0, 0}, layout.Size());
    // The answers are not looked at; the lookup only has to survive the corners and the centre,
    // also when the area is empty.
    for (const Vec2 point : {area.Min(), area.Centre(), area.Min() + area.Size()}) layout.LinkAt(point, area);
}

void Read(std::string_view markup) {
    const LogRedirect silence([](LogLevel, std::string_view) {});
    PlainGlyphs glyphs;
    const Font font(glyphs);
    CheckCharacters(RichText::Parse(markup));
    CheckCharacters(RichText::Literal(markup));
    // The three rooms are wrapped with no limit on height, unwrapped in a fixed box, and wrapped
    // with no room at all.
    CheckLines(markup, {.align = TextAlign::kCentre, .wrap = true}, {120, kUnbounded});
    CheckLines(markup, {}, {200, 60});
    CheckLines(markup, {.wrap = true}, {0, 0});
}

}  // namespace
}  // namespace myriad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    myriad::Read(myriad::AsText(data, size));
    return 0;
}
