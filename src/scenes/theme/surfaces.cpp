/*
 * Builds the theme's grounds, marks and rows by chaining node helpers: a sprite or picture comes
 * first, then its size, padding and pins, then the caller's content. Counter, Fact and EmptyNote
 * are put together from the simpler pieces, so a change to Well, Icon or Caption shows in them
 * too.
 */
#include "scenes/theme/surfaces.h"

#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "engine/ui/nodes.h"
#include "engine/ui/touch_area.h"
#include "scenes/theme/texts.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

// Tints through the Image component, so the node must already carry one, as those from Sliced and
// Icon do.
Node Colored(Node image, Color color) {
    image.Get<Image>().style.color = color;
    return image;
}

}  // namespace

Node Panel(Node content) { return Sliced("ui/panel", 32).With<TouchArea>().Padding(16).Add(content); }

Node Card(Node content) { return Sliced("ui/card", 24).Padding({14, 12}).Add(content); }

Node Well(Node content) { return Sliced("ui/well", 20).Padding({14, 10}).Add(content); }

Node Sign(Node content) { return Sliced("ui/sign", 24).Padding({20, 8}).Add(content); }

Node Patch(Color color, Node content) {
    return Colored(Sliced("ui/rounded", 17), color).Padding({12, 2}).Add(content);
}

Node QualityTile(float side, Node content) {
    return Sliced("ui/frame", 20).With<QualityFrame>().Size(side).Padding(6).Add(content);
}

// The negative margin takes the outline 3 units past each edge of its parent.
Node Selection(Color color) { return Colored(Sliced("ui/selection", 24), color).Pin().Margin(-3); }

Node Glow(Color color, float side) {
    return Colored(Icon("ui/glow", side), color).Pin(Align::kCentre, Align::kCentre);
}

Node Icon(std::string_view path, float side) { return Picture(path).Size(side); }

Node RedPoint() { return Icon("ui/red_point", 24).Pin(Align::kEnd, Align::kStart).At(4, -4); }

Node Divider() { return Solid(palette::kEdge.WithAlpha(0.35f)).Height(2); }

// The Bar sits on the inner node, not on the track that is returned; its margin of 3 leaves the
// track's rim in sight.
Node ProgressBar(Color color, float height) {
    const Node fill = Node().Margin(3);
    auto& bar = fill.Attach<Bar>();
    bar.SetSprite("ui/bar_fill");
    bar.style = {.color = color, .border = 10};
    return Sliced("ui/bar_track", 12).Height(height).Add(fill);
}

// This Padding replaces the one from Well: with none above or below, the 40-unit icon leaves 12 of
// the 52 units free.
Node Counter(std::string_view icon, Node amount) {
    return Well(Row({.gap = 6}, Icon(icon, 40), amount.RightAligned().Grow()))
        .Padding({8, 0, 18, 0})
        .Height(52);
}

Node Fact(std::string_view label, Node value) {
    return Row({.gap = 12}, Caption(label), value.RightAligned().Grow());
}

Node EmptyNote(std::string_view icon, std::string_view text) {
    return Column({.gap = 12, .padding = 24, .justify = Align::kCentre},
                  Icon(icon, 96).Tinted(palette::kLabel.WithAlpha(0.6f)),
                  Body(text).TextColor(palette::kLabel).Centred());
}

}  // namespace myriad
