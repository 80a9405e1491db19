#pragma once

#include <concepts>
#include <string_view>

#include "engine/text/text_style.h"
#include "engine/ui/node.h"

// The plain building blocks of layouts and templates, without any theme.

namespace myriad {

Node Container(Flow::Kind kind, Flow flow, std::initializer_list<Node> children);

/// Children on top of each other, each over the whole box unless it has a size or an alignment.
Node Stack(Flow flow, std::same_as<Node> auto... children) {
    return Container(Flow::Kind::kStack, flow, {children...});
}
Node Stack(std::same_as<Node> auto... children) { return Container(Flow::Kind::kStack, {}, {children...}); }
Node Row(Flow flow, std::same_as<Node> auto... children) {
    return Container(Flow::Kind::kRow, flow, {children...});
}
Node Column(Flow flow, std::same_as<Node> auto... children) {
    return Container(Flow::Kind::kColumn, flow, {children...});
}
Node Grid(Flow flow, std::same_as<Node> auto... children) {
    return Container(Flow::Kind::kGrid, flow, {children...});
}
/// Takes up the spare room of a row or column.
Node Spacer();
/// The root of a scene's interface.
Node FullCanvas();

/// An `Image`; with an empty path, one that code fills later.
Node Picture(std::string_view path = {});
/// A nine-sliced `Image` that is also a stack for what is added to it.
Node Sliced(std::string_view path, Insets border);
/// An `Image` of one colour.
Node Solid(Color color);
Node Label(std::string_view text, const TextStyle& style);

/// Objects without a box, placed by `At`.
Node Group(std::same_as<Node> auto... children) { return Node().Adopt({children...}); }
/// A `Camera`: its children stand in world units, y up, around the centre of the parent box.
Node WorldView();
/// A `SpriteRenderer`. The pivot runs from (0, 0) at the picture's top left to (1, 1).
Node WorldSprite(std::string_view path = {}, Vec2 pivot = {0.5f, 0.5f});
/// Shows interface nodes in the world, at their usual size, centred on the returned node.
Node InWorld(Node widgets);

}  // namespace myriad
