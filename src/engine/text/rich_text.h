#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/bitmap.h"

namespace myriad {

/// Text with its tags resolved.
///
/// The tags are `<br>`, `<color=#rrggbb>` (also `#rgb`, `#rrggbbaa` or a name) with `</color>`,
/// `<sprite=N>`, and `<link=TARGET>` with `</link>`. A value may stand in double quotes. Colours nest and
/// may be left open. Whatever is not such a tag is text, and bytes that are not UTF-8 become U+FFFD.
/// A tab is a space, and control characters other than the line feed are dropped.
struct RichText {
    static constexpr int kNone = -1;
    static constexpr int kSpriteCount = 8;

    struct Character {
        bool IsSprite() const { return sprite != kNone; }

        char32_t code = 0;
        std::optional<Pixel> color;  ///< Empty outside every colour tag.
        int sprite = kNone;
        int link = kNone;  ///< An index into `links`.
    };

    /// Reads the tags of `source`.
    static RichText Parse(std::string_view source);
    /// Takes `source` as it stands, tags and all: for what the player types.
    static RichText Literal(std::string_view source);

    /// The characters as UTF-8, without tags and sprites.
    std::string Plain() const;

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}  // namespace myriad
