/*
 * Remembers advances per weight and character, storing the fallback of 1 first, so a missing glyph
 * reaches the source and the log only once.
 */
#include "engine/text/font.h"

#include "engine/core/log.h"

namespace myriad {

float Font::Advance(char32_t character, bool bold) {
    const auto [known, isNew] = advances[bold].try_emplace(character, 1.f);
    if (!isNew) return known->second;

    if (const auto advance = source.Advance(character, bold)) {
        known->second = *advance;
    } else {
        LogError("missing glyph U+{:04X}", static_cast<unsigned>(character));
    }
    return known->second;
}

}  // namespace myriad
