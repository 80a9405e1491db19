/*
 * Turns UTF-8 into a flat list of characters, each stamped with the colour and link in force where
 * it stood. `Read` first mends invalid bytes, then at each position tries a tag and otherwise
 * decodes one code point. Tags change the parser's running state or add a character, and `Add`
 * copies that state into each new entry. A tag that cannot be applied changes nothing, and its `<`
 * falls through as ordinary text.
 */
#include "engine/text/rich_text.h"

#include <utf8.h>

#include <charconv>
#include <iterator>
#include <utility>

namespace myriad {
namespace {

/// Lighter than their pure namesakes, so that they can be read on the dark panels.
constexpr std::pair<std::string_view, Pixel> kNamedColors[] = {
    {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"grey", {160, 166, 186, 255}},
    {"red", {255, 96, 104, 255}},    {"green", {87, 243, 84, 255}},   {"blue", {104, 184, 255, 255}},
    {"yellow", {255, 230, 96, 255}}, {"orange", {255, 168, 56, 255}}, {"purple", {208, 140, 255, 255}},
};

// Succeeds only if the whole view is a number: empty input, a sign, trailing characters as in
// `12a` and overflow all give nothing.
std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<Pixel> ParseColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    if (!value.starts_with('#')) return std::nullopt;
    value.remove_prefix(1);
    const auto number = ParseNumber(value, 16);
    if (!number) return std::nullopt;

    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(*number >> shift); };
    // Doubles one hex digit: for `#f80` the shifts 8, 4 and 0 pick f, 8 and 0, which become ff, 88
    // and 00.
    const auto digit = [&](int shift) { return static_cast<std::uint8_t>((byte(shift) & 0xf) * 0x11); };
    // The written length decides, not the value, so leading zeros count: `#00f` is a colour and
    // `#f` is not.
    switch (value.size()) {
        case 3: return Pixel{digit(8), digit(4), digit(0), 255};
        case 6: return Pixel{byte(16), byte(8), byte(0), 255};
        case 8: return Pixel{byte(24), byte(16), byte(8), byte(0)};
        default: return std::nullopt;
    }
}

std::string_view Unquoted(std::string_view value) {
    // The length test keeps a lone quote from serving as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(bool readsTags) : readsTags(readsTags) {}

    // Callable on a temporary only, since the result is moved out and the parser is spent.
    RichText Read(std::string_view source) && {
        std::string mended;
        if (!utf8::is_valid(source.begin(), source.end())) {
            mended = Mended(source);
            // `source` now points into `mended`, which therefore has to outlive the loop. Decoding
            // without checks below relies on this mending.
            source = mended;
        }
        text.characters.reserve(source.size());
        while (!source.empty()) {
            // After a refused tag only its `<` is consumed as text, so in `<b<br>` the inner
            // `<br>` is still found.
            if (readsTags && TakeTag(source)) continue;
            auto next = source.begin();
            const char32_t code = utf8::unchecked::next(next);
            source.remove_prefix(static_cast<std::size_t>(next - source.begin()));
            // The tab itself fails the next test, so exactly one space is added.
            if (code == U'\t') Add(U' ');
            if (code >= U' ' || code == U'\n') Add(code);
        }
        return std::move(text);
    }

private:
    static std::string Mended(std::string_view source) {
        std::string mended;
        while (true) {
            const auto valid = utf8::find_invalid(source.begin(), source.end());
            mended.append(source.begin(), valid);
            if (valid == source.end()) return mended;
            mended += "\uFFFD";
            // Skips a single byte and looks again, so a three-byte character cut off after two
            // bytes yields two replacement marks.
            source = {valid + 1, source.end()};
        }
    }

    /// Applies and removes the tag that `rest` starts with, if it starts with one.
    bool TakeTag(std::string_view& rest) {
        if (!rest.starts_with('<')) return false;
        // Meeting another `<` first means that this one opens no tag.
        const std::size_t end = rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || rest[end] != '>') return false;

        const std::string_view tag = rest.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const bool known = equals == std::string_view::npos
                               ? ApplyBare(tag)
                               : ApplyValue(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        if (known) rest.remove_prefix(end + 1);
        return known;
    }

    /// A closing tag with nothing to close is dropped: texts are often joined from pieces.
    bool ApplyBare(std::string_view name) {
        if (name == "br") {
            Add(U'\n');
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (name == "/link") {
            link = RichText::kNone;
        } else {
            return false;
        }
        return true;
    }

    bool ApplyValue(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto color = ParseColor(value);
            if (!color) return false;
            colors.push_back(*color);
        } else if (name == "sprite") {
            const auto index = ParseNumber(value, 10);
            if (!index || *index >= RichText::kSpriteCount) return false;
            Add(0, static_cast<int>(*index));
        } else if (name == "link") {
            // Taken before the target is appended, so it is the index of the new entry. Links do
            // not nest: a second one replaces the first, and `</link>` ends both.
            link = static_cast<int>(text.links.size());
            text.links.emplace_back(value);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t code, int sprite = RichText::kNone) {
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        text.characters.push_back({code, color, sprite, link});
    }

    bool readsTags;
    RichText text;
    std::vector<Pixel> colors;
    int link = RichText::kNone;
};

}  // namespace

RichText RichText::Parse(std::string_view source) { return Parser(true).Read(source); }

RichText RichText::Literal(std::string_view source) { return Parser(false).Read(source); }

std::string RichText::Plain() const {
    std::string plain;
    for (const Character& character : characters) {
        // Sprites carry code 0, which would put null characters into the string.
        if (!character.IsSprite()) utf8::unchecked::append(character.code, std::back_inserter(plain));
    }
    return plain;
}

}  // namespace myriad
