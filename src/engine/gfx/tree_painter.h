#pragma once

#include "engine/gfx/draw_state.h"

namespace myriad {

class Object;
class Painter;

/// Draws the active objects of a tree, parents below their children.
class TreePainter {
public:
    explicit TreePainter(Painter& painter) : painter(painter) {}

    void Draw(const Object& object, DrawState state);

private:
    void DrawByDepth(const Object& parent, const DrawState& state);

    Painter& painter;
};

}  // namespace myriad
