#include "foundation/json/costly_text.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "foundation/format_error.h"

namespace myriad {
namespace {

[[noreturn]] void Refuse(std::string_view problem, std::size_t at) {
    throw FormatError("JSON: " + std::string(problem) + " at byte " + std::to_string(at));
}

/// Shorter tokens are left to the parser.
constexpr std::size_t kLongToken = 4096;

/// The UTF-16 unit of the escape "\uXXXX" at `at`, or -1 when there is none.
int EscapedUnit(std::string_view text, std::size_t at) {
    if (text.substr(at, 2) != "\\u" || at + 6 > text.size()) return -1;
    int unit = 0;
    for (const char digit : text.substr(at + 2, 4)) {
        const std::size_t value =
            std::string_view("0123456789abcdef").find(static_cast<char>(std::tolower(digit)));
        if (value == std::string_view::npos) return -1;
        unit = unit * 16 + static_cast<int>(value);
    }
    return unit;
}

/// Where the string that opens at `start` ends, after its closing quote. A long one is checked as the parser
/// would check it, which throws when it is damaged.
std::size_t EndOfString(std::string_view text, std::size_t start) {
    std::size_t end = start + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    if (end >= text.size()) Refuse("a string is not closed", start);
    if (end - start < kLongToken) return end + 1;
    for (std::size_t at = start + 1; at < end; ++at) {
        if (static_cast<unsigned char>(text[at]) < 0x20) Refuse("a string holds a control character", at);
        if (text[at] != '\\') continue;
        if (text[at + 1] != 'u') {
            if (std::string_view("\"\\/bfnrt").find(text[at + 1]) == std::string_view::npos)
                Refuse("a string holds an unknown escape", at);
            ++at;
            continue;
        }
        const int unit = EscapedUnit(text, at);
        if (unit < 0) Refuse("a string holds an unknown escape", at);
        if (unit >= 0xDC00 && unit <= 0xDFFF) Refuse("a string holds half a character", at);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const int low = EscapedUnit(text, at + 6);
            if (low < 0xDC00 || low > 0xDFFF) Refuse("a string holds half a character", at);
            at += 6;
        }
        at += 5;
    }
    const std::string_view inside = text.substr(start + 1, end - start - 1);
    if (const auto bad = utf8::find_invalid(inside.begin(), inside.end()); bad != inside.end())
        Refuse("a string is no UTF-8", start + 1 + static_cast<std::size_t>(bad - inside.begin()));
    return end + 1;
}

}  // namespace

void RefuseCostlyText(std::string_view text) {
    constexpr int kMaxDepth = 64;
    // Some forty times the values of the largest save that a player may have.
    constexpr std::size_t kMostValues = 1 << 20;
    constexpr std::string_view kNumberCharacters = "0123456789+-.eE";
    int depth = 0;
    std::size_t values = 1;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = EndOfString(text, at);
            continue;
        }
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t end = std::min(text.find_first_not_of(kNumberCharacters, at), text.size());
            if (end - at >= kLongToken) Refuse("a number is too long", at);
            at = end;
            continue;
        }
        if ((c == '[' || c == '{') && ++depth > kMaxDepth) Refuse("values are nested too deep", at);
        if (c == ']' || c == '}') --depth;
        if ((c == ',' || c == ':') && ++values > kMostValues) Refuse("there are too many values", at);
        ++at;
    }
}

}  // namespace myriad
