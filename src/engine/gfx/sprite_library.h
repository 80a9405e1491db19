#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"
#include "engine/math/geometry.h"

namespace myriad {

class PictureSource;

/// A picture of assets/art. It lives as long as the library.
struct Sprite {
    std::string path;
    Vec2 size{0, 0};    ///< In canvas units.
    float density = 1;  ///< Pixels of its file to a canvas unit.
    unsigned id = 0;    ///< Unique in its library.
};

/// Knows the sprites' sizes. Their pixels are decoded only when a painter first draws them.
class SpriteLibrary : public Singleton<SpriteLibrary> {
public:
    explicit SpriteLibrary(PictureSource& source) : source(source) { BecomeInstance(); }

    /// The sprite at a path such as "icons/money". Null for an empty path, and for a missing picture, which
    /// is logged once.
    const Sprite* Find(std::string_view path);
    PictureSource& Source() { return source; }

private:
    std::optional<Sprite> Describe(std::string_view path) const;

    PictureSource& source;
    std::map<std::string, std::optional<Sprite>, std::less<>> sprites;
};

}  // namespace myriad
