#pragma once

#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/math/geometry.h"

namespace myriad {

/// A picture of assets/art. It lives as long as the library.
struct Sprite {
    std::string path;
    Vec2 size{0, 0};  ///< In canvas units.
};

class SpriteLibrary : public Singleton<SpriteLibrary> {
public:
    /// The sprite at a path such as "icons/money". Null for an empty path, and for a missing picture, which
    /// is logged once.
    const Sprite* Find(std::string_view path);
};

}  // namespace myriad
