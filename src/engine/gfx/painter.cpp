/*
 * Ties the atlas, the sprite and text painters and the draw list together for one frame.
 * `BeginFrame` stores the view and empties the list, then each drawing call wraps its state in a
 * brush that writes to that list.
 */
#include "engine/gfx/painter.h"

#include "engine/gfx/sprite_painter.h"
#include "engine/text/text_painter.h"

namespace myriad {

struct Painter::Tools {
    explicit Tools(Renderer& renderer) : atlas(renderer) {}

    Brush BrushFor(const DrawState& state) { return {list, view, state}; }

    // Must stay above the two painters: members are built in this order, and both are constructed
    // from the atlas.
    Atlas atlas;
    SpritePainter sprites{atlas};
    TextPainter text{atlas, sprites};
    DrawList list;
    Viewport view;
};

Painter::Painter(Renderer& renderer) : tools(std::make_unique<Tools>(renderer)) {}

// Defined here because `unique_ptr` needs the complete `Tools` to delete it.
Painter::~Painter() = default;

void Painter::BeginFrame(const Viewport& view) {
    tools->view = view;
    tools->list.Clear();
    tools->atlas.BeginFrame(view.scale);
}

bool Painter::StartOver() {
    // Without a restart the list is left untouched, ready for `Frame`.
    if (!tools->atlas.MakeRoom()) return false;
    tools->list.Clear();
    return true;
}

const DrawList& Painter::Frame() const { return tools->list; }

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const SpriteStyle& style,
                         const DrawState& state) {
    tools->sprites.Draw(sprite, area, style, tools->BrushFor(state));
}

void Painter::FillRect(const Rect& area, Color color, const DrawState& state) {
    tools->sprites.Fill(area, color, tools->BrushFor(state));
}

void Painter::DrawText(const TextLayout& text, const Rect& area, const DrawState& state) {
    tools->text.Draw(text, area, tools->BrushFor(state), tools->view.scale);
}

}  // namespace myriad
