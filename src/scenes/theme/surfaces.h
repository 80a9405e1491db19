#pragma once

#include <string_view>

#include "engine/ui/node.h"
#include "scenes/theme/palette.h"

// The surfaces are padded stacks; `.Padding()` changes the room around their content.

namespace myriad {

/// The ground of a screen or dialog. It keeps touches from what lies beneath.
Node Panel(Node content);
/// One entry of a list, raised from a panel.
Node Card(Node content);
/// A sunken area for values and lists.
Node Well(Node content);
/// A see-through plate over the map.
Node Sign(Node content);
/// A rounded patch of one colour, for tags and highlighted rows.
Node Patch(Color color, Node content);
/// A square `QualityFrame` around its content.
Node QualityTile(float side, Node content);
/// A bright outline pinned over its parent, to be shown while that is selected.
Node Selection(Color color = palette::kMoney);
/// A soft round light pinned behind its later siblings.
Node Glow(Color color, float side);

/// An `Image` in a square; with an empty path, one that code fills later.
Node Icon(std::string_view path, float side = 48);
/// Pinned to its parent's top right corner.
Node RedPoint();
Node Divider();
/// A `Bar` in its track. A text added to it lies over the bar.
Node ProgressBar(Color color = palette::kGood, float height = 26);
/// A well with an icon at the left and `amount` at the right, as in the top bar.
Node Counter(std::string_view icon, Node amount);
/// A caption at the left and `value` at the right.
Node Fact(std::string_view label, Node value);
/// What a list says while it is empty.
Node EmptyNote(std::string_view icon, std::string_view text);

}  // namespace myriad
