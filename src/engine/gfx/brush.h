#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/draw_state.h"
#include "engine/gfx/viewport.h"

namespace myriad {

/// A draw state carried over to pixels: it stamps parts of textures into a draw list.
class Brush {
public:
    Brush(DrawList& list, const Viewport& view, const DrawState& state);

    /// From the object's space to pixels.
    const Affine& Transform() const { return transform; }
    /// Whether the object's axes run along the screen's.
    bool IsUpright() const { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }
    bool IsGrey() const { return grey; }
    /// Whether anything of an area in the object's space lies inside the clip.
    bool Reaches(const Rect& area) const;

    /// A colour under the state's tint and greying.
    Pixel Ink(Color color) const;

    /// Stamps `source` of a texture on an area of the object's space.
    void Stamp(const Edges& area, const Texture& texture, const Edges& source, Pixel ink) const;
    /// The same with the edges on whole pixels if the object is upright, so that they are crisp and
    /// neighbours meet without a seam.
    void StampSnapped(const Edges& area, const Texture& texture, const Edges& source, Pixel ink) const;
    /// Stamps on an area that is given in pixels.
    void StampPixels(const Edges& pixels, const Texture& texture, const Edges& source, Pixel ink) const;

private:
    DrawList& list;
    Affine transform;
    Edges clip;
    Color tint;
    bool grey;
};

}  // namespace myriad
