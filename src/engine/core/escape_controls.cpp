/*
 * Copies text while replacing control characters and broken UTF-8 with visible escapes. Decode
 * judges the sequence at the front, and EscapeControls then copies or escapes it and moves on
 * until nothing is left.
 */
#include "engine/core/escape_controls.h"

#include <fmt/core.h>

namespace myriad {
namespace {

constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastControl = 0x9F;

/// The length of the UTF-8 sequence that starts `text`, and its code point; a length of 0 when it is none.
std::pair<std::size_t, char32_t> Decode(std::string_view text) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    char32_t point = 0, least = 0;
    // `least` is the smallest code point that needs this length. It rules out overlong forms: the
    // bytes C0 AF decode to 0x2F, which is below 0x80.
    if ((lead & 0xE0) == 0xC0) length = 2, point = lead & 0x1F, least = 0x80;
    if ((lead & 0xF0) == 0xE0) length = 3, point = lead & 0x0F, least = 0x800;
    if ((lead & 0xF8) == 0xF0) length = 4, point = lead & 0x07, least = 0x10000;
    if (length == 0 || text.size() < length) return {0, 0};
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return {0, 0};
        point = point << 6 | (byte(at) & 0x3F);
    }
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    if (point < least || surrogate || point > 0x10FFFF) return {0, 0};
    return {length, point};
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto [length, point] = Decode(text);
        if (length == 0 || point < 0x20 || point == kDelete) {
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text[0]));
            // Drops a single byte, so a sound character right after a broken lead byte is still
            // read whole.
            text.remove_prefix(1);
            continue;
        }
        if (point <= kLastControl && point > kDelete) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(point));
        } else {
            escaped.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return escaped;
}

}  // namespace myriad
