#include "engine/core/escape_controls.h"

#include <gmock/gmock.h>

namespace myriad {
namespace {

TEST(EscapeControls, EscapesWhatATerminalWouldObeyAndKeepsEveryCharacter) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, 1.5万 金币", "plain text, 1.5万 金币"},
        {"\x1b]0;title\a", "\\x1b]0;title\\x07"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {"line\nfeed\r\ttab", "line\\x0afeed\\x0d\\x09tab"},
        {std::string_view("nul\0!", 5), "nul\\x00!"},
        {"\x7f", "\\x7f"},
        // C1 controls as characters, and as the lone bytes that a terminal of another encoding would obey.
        {"\xc2\x9b"
         "31m\xc2\x85",
         "\\u009b31m\\u0085"},
        {"\x9b"
         "31m",
         "\\x9b31m"},
        {"\xc2\xa0\xc3\xa9\xf0\x9f\x8e\xae", "\xc2\xa0\xc3\xa9\xf0\x9f\x8e\xae"},
        // No UTF-8: cut short, too long a form, a surrogate, beyond U+10FFFF.
        {"\xe9\x87", "\\xe9\\x87"},
        {"\xc0\x80", "\\xc0\\x80"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(EscapeControls(text), escaped);
        EXPECT_EQ(EscapeControls(escaped), escaped);
    }
}

}  // namespace
}  // namespace myriad
