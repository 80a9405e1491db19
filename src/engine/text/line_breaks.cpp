#include "engine/text/line_breaks.h"

#include <linebreak.h>

namespace myriad {
namespace {

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

}  // namespace

std::vector<bool> FindLineBreaks(const RichText& text) {
    [[maybe_unused]] static const bool tablesBuilt = (init_linebreak(), true);

    std::vector<utf32_t> codes;
    // A sprite breaks like an ideograph. So does U+FFFF, which the library would take for the end and abort.
    for (const auto& character : text.characters)
        codes.push_back(character.IsSprite() || character.code == 0xFFFF ? U'一' : character.code);
    std::vector<char> verdicts(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", verdicts.data());

    std::vector<bool> breakAfter(codes.size());
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        const bool joined = IsDigit(codes[i]) || (text.characters[i].IsSprite() && IsDigit(codes[i + 1]));
        breakAfter[i] = verdicts[i] != LINEBREAK_NOBREAK && !joined;
    }
    return breakAfter;
}

}  // namespace myriad
