#pragma once

#include <memory>

#include "engine/gfx/draw_state.h"
#include "engine/gfx/viewport.h"

namespace myriad {

class DrawList;
class Renderer;
struct Sprite;
class TextLayout;

struct SpriteStyle {
    Color color;
    /// Nine-slicing: these edges of the sprite keep their size. In an area too small for them they shrink
    /// together, so corners stay round.
    Insets border;
    float fill = 1;  ///< The share of the area that is drawn, from the left.
    bool flipX = false;
    bool flipY = false;
};

/// Turns sprites and text into the batches of one frame. Areas are in the space of the state's transform,
/// with the top of a picture at the smaller y.
///
/// It draws with the live `SpriteLibrary` and `Font`, and must be destroyed before its renderer.
class Painter {
public:
    explicit Painter(Renderer& renderer);
    ~Painter();

    void BeginFrame(const Viewport& view);
    /// True when the frame has outgrown the room left in the atlas and was dropped. Painted once more, it
    /// fits.
    bool StartOver();
    /// What has been drawn since `BeginFrame`.
    const DrawList& Frame() const;

    void DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style, const DrawState& state);
    void FillRect(const Rect& area, Color color, const DrawState& state);
    /// Lines are aligned across `area` as their style says; the block is centred in its height.
    void DrawText(const TextLayout& text, const Rect& area, const DrawState& state);

private:
    struct Tools;

    std::unique_ptr<Tools> tools;
};

}  // namespace myriad
