/*
 * Looks sprites up by path and remembers every answer, including a missing picture, so the source
 * is asked once per path.
 */
#include "engine/gfx/sprite_library.h"

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/gfx/picture_source.h"

namespace myriad {

const Sprite* SpriteLibrary::Find(std::string_view path) {
    if (path.empty()) return nullptr;
    auto found = sprites.find(path);
    if (found == sprites.end()) found = sprites.emplace(path, Describe(path)).first;
    // Map entries do not move, so this pointer survives later insertions.
    return found->second ? &*found->second : nullptr;
}

std::optional<Sprite> SpriteLibrary::Describe(std::string_view path) const {
    const auto pixels = source.SizeOf(path);
    if (!pixels) {
        LogError("missing sprite {}", EscapeControls(path));
        return std::nullopt;
    }
    // These are the zooms of assets/CMakeLists.txt.
    const float density = path.starts_with("backdrops/") ? 1 : 2;
    // `Describe` runs before its entry is inserted, so the size is a fresh id. Missing pictures
    // take up numbers too.
    return Sprite{std::string(path), Vec2(pixels->width, pixels->height) / density, density,
                  static_cast<unsigned>(sprites.size())};
}

}  // namespace myriad
