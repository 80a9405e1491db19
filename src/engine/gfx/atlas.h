#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/skyline_packer.h"

namespace myriad {

/// Where one picture lies in a texture.
struct AtlasSlot {
    const Texture* texture = nullptr;  ///< Null for an empty picture.
    Edges area;                        ///< In shares of the texture.
    PixelSize size;
    int left = 0;  ///< With `top`, the offset from a glyph's pen to its picture, in pixels.
    int top = 0;
};

/// The textures behind every sprite and glyph. Small pictures share pages, so that a screen of mixed art
/// and text is one draw call; a big one has a texture of its own. No pixels stay in main memory.
///
/// It is a cache: once its pages are full they are emptied, and refill with what is then drawn. It takes
/// another page only when one frame needs it. A slot is therefore valid only until the next `BeginFrame`
/// or `MakeRoom`.
class Atlas {
public:
    /// Names a picture together with everything that changes its pixels.
    struct Key {
        enum class Kind : std::uint8_t { kWhite, kSprite, kGreySprite, kGlyph, kBoldGlyph };

        bool operator==(const Key&) const = default;

        Kind kind;
        std::uint8_t outline = 0;
        std::uint16_t scale = 0;    ///< How often a sprite is halved, or a glyph's size.
        std::uint32_t subject = 0;  ///< A sprite's id, or a character.
    };

    static constexpr int kPageSide = 2048;
    /// On a dense screen the art is drawn from its full-size pictures, and a battle would not fit.
    static constexpr int kDensePageSide = 3072;

    explicit Atlas(Renderer& renderer) : renderer(renderer) {}

    /// Lets go of what is no longer worth its memory. `scale` is in pixels to a canvas unit.
    void BeginFrame(float scale = 1);
    /// True when `Add` has had to turn a picture away. The pages are then empty, and take all that the frame
    /// adds from now on.
    bool MakeRoom();

    const AtlasSlot* Find(Key key) {
        const auto found = entries.find(key);
        if (found == entries.end()) return nullptr;
        found->second.lastUse = frame;
        return &found->second.slot;
    }

    /// The slot is empty when the pages are full.
    AtlasSlot& Add(Key key, const Bitmap& picture);

private:
    struct KeyHash {
        std::size_t operator()(Key key) const noexcept { return std::bit_cast<std::uint64_t>(key); }
    };

    struct Page {
        std::unique_ptr<Texture> texture;
        SkylinePacker packer;
    };

    struct Entry {
        AtlasSlot slot;
        std::unique_ptr<Texture> ownTexture;
        std::int64_t lastUse = 0;
    };

    AtlasSlot PlaceOnPage(const Bitmap& picture);
    void SettleBudget();
    void DropTexturesIdleFor(std::int64_t frames);

    Renderer& renderer;
    std::vector<Page> pages;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Key> bigPictures;
    int pageSide = kPageSide;
    std::size_t pageBudget = 1;
    std::int64_t frame = 0;
    bool refilling = true;  ///< The pages hold just what this frame has drawn.
    bool full = false;
};

}  // namespace myriad
