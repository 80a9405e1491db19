#pragma once

#include <string>
#include <string_view>

namespace myriad {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// True for the empty text too.
constexpr bool AllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// `text` without the ASCII white space around it.
constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

/// Removes a leading "+" or "-"; true when it was a minus.
constexpr bool TakeSign(std::string_view& text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return negative;
}

/// `text` when it has at most `most` bytes; else as many of its first bytes as end between two characters,
/// and "...".
inline std::string CutShort(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    std::size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

/// The start of `text` in quotes, short enough for an error message.
inline std::string Excerpt(std::string_view text) {
    constexpr std::size_t kLength = 40;
    return '"' + std::string(text.substr(0, kLength)) + (text.size() > kLength ? "...\"" : "\"");
}

}  // namespace myriad
