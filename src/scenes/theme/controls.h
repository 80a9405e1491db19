#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/node.h"

namespace myriad {

/// Blue is ordinary, gold buys, green plays a video or confirms, red destroys; dark is for lesser actions.
enum class Tone { kBlue, kGold, kGreen, kRed, kDark };

/// A `Button` of at least 64 each way around any face. Buttons play no sound; their handlers do.
Node ToneButton(Tone tone, Node face);
/// The text of a button's face; pass it to `ToneButton` to bind it under a name of its own.
Node ButtonLabel(std::string_view text = {});
Node BlueButton(std::string_view text = {});
Node GoldButton(std::string_view text = {});
Node GreenButton(std::string_view text = {});
Node RedButton(std::string_view text = {});
Node DarkButton(std::string_view text = {});
/// An icon beside the text.
Node IconButton(Tone tone, std::string_view icon, std::string_view text);
/// A square with only an icon.
Node IconButton(Tone tone, std::string_view icon);
Node VideoButton(std::string_view text = {});
/// A way in that stands over the map: an icon on a tile, with its name across the lower edge.
Node Shortcut(std::string_view icon, std::string_view text);
/// Makes any node, such as a card, a `Button`.
Node Tappable(Node node);

/// A `Toggle` that shows one of two looks.
Node ToggleOf(Node on, Node off);
Node CheckBox(Node label);
Node CheckBox(std::string_view text);
/// The two looks of an on/off switch.
Node SwitchLook(bool on);
Node Tab(std::string_view text);
/// A well of equally wide tabs, one of which is on. Turn the first one on with `.On()`.
Node TabStrip(std::initializer_list<Node> tabs);

/// A `Slider`.
Node SliderBar();
/// A `Dropdown`.
Node Select(std::vector<std::string> options = {});
/// An `InputField`.
Node TextField(std::string_view placeholder);
/// A `ScrollView`. It asks for the height of its content: give it `.Grow()`, `.Height()` or `.MaxHeight()`.
Node Scroll(Node content);

}  // namespace myriad
