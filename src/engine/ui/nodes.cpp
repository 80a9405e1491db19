/*
 * Makes the basic nodes of a layout: a function creates an object, gives it a box or component,
 * and returns the node for further steps. Container serves the stack, row, column and grid
 * templates, which differ in the kind they pass.
 */
#include "engine/ui/nodes.h"

#include "engine/gfx/camera.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace myriad {

Node Container(Flow::Kind kind, Flow flow, std::initializer_list<Node> children) {
    const Node node;
    // The argument replaces any kind already set in `flow`.
    flow.kind = kind;
    Box::Of(node).EditFlow() = flow;
    return node.Adopt(children);
}

Node Spacer() { return Node().Grow(); }

Node FullCanvas() { return Node().With<Canvas>(); }

Node Picture(std::string_view path) {
    const Node node;
    node.Attach<Image>().SetSprite(path);
    return node;
}

Node Sliced(std::string_view path, Insets border) {
    const Node node = Picture(path);
    node.Get<Image>().style.border = border;
    return node;
}

Node Solid(Color color) {
    const Node node;
    auto& image = node.Attach<Image>();
    image.fit = Image::Fit::kSolid;
    image.style.color = color;
    return node;
}

Node Label(std::string_view text, const TextStyle& style) {
    const Node node;
    auto& label = node.Attach<Text>();
    label.SetStyle(style);
    label.SetText(text);
    return node;
}

Node WorldView() { return Node().With<Camera>(); }

Node WorldSprite(std::string_view path, Vec2 pivot) {
    const Node node;
    auto& renderer = node.Attach<SpriteRenderer>();
    renderer.SetSprite(path);
    renderer.pivot = pivot;
    return node;
}

Node InWorld(Node widgets) {
    // The inner group holds the scale, which leaves the outer one's position and scale free for
    // the caller. The negative y turns the canvas's downward axis into the world's upward one.
    return Group(Group(widgets).Scaled(1 / kCanvasPerWorldUnit, -1 / kCanvasPerWorldUnit));
}

}  // namespace myriad
