#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/bitmap.h"

namespace myriad {

/// The game's art by sprite path, such as "icons/money".
class PictureSource {
public:
    virtual ~PictureSource() = default;
    /// Decodes nothing. Empty when there is no such picture.
    virtual std::optional<PixelSize> SizeOf(std::string_view path) = 0;
    /// An empty picture when it cannot be decoded.
    virtual Bitmap Decode(std::string_view path) = 0;
};

}  // namespace myriad
