/*
 * Turns areas in an object's space into textured quads in pixels and adds them to the draw list
 * with the clip. The constructor folds the view's scale and origin into the transform once, so
 * each stamp needs a single transformation. Corners run from the top left through top right and
 * bottom right to bottom left, and `QuadOf` relies on that order to match them with the source
 * edges.
 */
#include "engine/gfx/brush.h"

#include <cmath>

namespace myriad {
namespace {

Edges Snapped(Vec2 from, Vec2 to) {
    // Edges often lie on exact halves, where rounding errors would send neighbours different ways.
    const auto snap = [](float pixels) { return std::floor(pixels + 0.51f); };
    return {snap(from.x), snap(from.y), snap(to.x), snap(to.y)};
}

std::uint8_t Byte(float channel) {
    // The test is false for NaN as well as for negatives, so neither reaches the cast. A channel
    // of 0.5 becomes 128.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

Quad QuadOf(const std::array<Vec2, 4>& corners, const Edges& source, Pixel ink) {
    return {Vertex{corners[0].x, corners[0].y, ink, source.left, source.top},
            Vertex{corners[1].x, corners[1].y, ink, source.right, source.top},
            Vertex{corners[2].x, corners[2].y, ink, source.right, source.bottom},
            Vertex{corners[3].x, corners[3].y, ink, source.left, source.bottom}};
}

std::array<Vec2, 4> CornersOf(const Edges& area) {
    return {Vec2{area.left, area.top}, Vec2{area.right, area.top}, Vec2{area.right, area.bottom},
            Vec2{area.left, area.bottom}};
}

}  // namespace

// The clip is given in canvas units, not in the object's space, so it goes through the view alone.
// It is snapped by the same rule as the stamps, so that equal edges land on the same pixel.
Brush::Brush(DrawList& list, const Viewport& view, const DrawState& state)
    : list(list),
      transform{state.transform.xAxis * view.scale, state.transform.yAxis * view.scale,
                view.FromCanvas(state.transform.origin)},
      clip(Snapped(view.FromCanvas(state.clip.Min()), view.FromCanvas(state.clip.Max()))),
      tint(state.tint),
      grey(state.grey) {}

bool Brush::Reaches(const Rect& area) const {
    const Rect bounds = transform.Bounds(area);
    return !bounds.IsEmpty() && clip.Overlaps({bounds.x, bounds.y, bounds.Max().x, bounds.Max().y});
}

Pixel Brush::Ink(Color color) const {
    color = color * tint;
    const Pixel ink{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Greying comes after the tint, so that the tint's hue is removed as well.
    return grey ? Greyed(ink) : ink;
}

void Brush::Stamp(const Edges& area, const Texture& texture, const Edges& source, Pixel ink) const {
    auto corners = CornersOf(area);
    for (Vec2& corner : corners) corner = transform.Apply(corner);
    list.Add(QuadOf(corners, source, ink), clip, texture);
}

void Brush::StampSnapped(const Edges& area, const Texture& texture, const Edges& source, Pixel ink) const {
    // Two opposite corners describe the area only while it is upright; a turned one needs all
    // four.
    if (!IsUpright()) return Stamp(area, texture, source, ink);
    const Edges pixels =
        Snapped(transform.Apply({area.left, area.top}), transform.Apply({area.right, area.bottom}));
    // An area from 10.1 to 10.3 snaps to no width and is dropped. Testing for inequality lets
    // mirrored areas through, whose right edge lies left of their left one.
    if (pixels.left != pixels.right && pixels.top != pixels.bottom) StampPixels(pixels, texture, source, ink);
}

void Brush::StampPixels(const Edges& pixels, const Texture& texture, const Edges& source, Pixel ink) const {
    list.Add(QuadOf(CornersOf(pixels), source, ink), clip, texture);
}

}  // namespace myriad
