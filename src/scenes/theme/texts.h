#pragma once

#include <string_view>

#include "engine/ui/node.h"

// Adjust any of them with the node's TextColor, TextSize, Centred, RightAligned, Wrapped and Outlined.

namespace myriad {

/// 32, bold, outlined, centred.
Node Title(std::string_view text = {});
/// 26, bold: the name of a card or a section.
Node Heading(std::string_view text = {});
/// 24, wrapping: sentences.
Node Body(std::string_view text = {});
/// 22, bold: numbers and short facts.
Node Value(std::string_view text = {});
/// 20, in the label colour: what a value is, or a side remark.
Node Caption(std::string_view text = {});
/// 22, bold, outlined, centred: readable over the map or a picture.
Node Overlay(std::string_view text = {});

}  // namespace myriad
