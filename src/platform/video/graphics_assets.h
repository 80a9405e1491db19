#pragma once

#include <string>

#include "engine/gfx/sprite_library.h"
#include "engine/text/font.h"
#include "platform/video/art_folder.h"
#include "platform/video/system_font.h"

namespace myriad {

/// Puts the game's art behind `SpriteLibrary::Instance()` and its typeface behind `Font::Instance()`.
/// It needs no display, and must outlive the objects that show sprites or text.
class GraphicsAssets {
public:
    /// Throws `std::runtime_error` with a line for the player when the font is not installed.
    explicit GraphicsAssets(const std::string& assetsFolder) : art(assetsFolder) {}

private:
    ArtFolder art;
    SystemFont glyphs;
    SpriteLibrary sprites{art};
    Font font{glyphs};
};

}  // namespace myriad
