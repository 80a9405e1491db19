/*
 * Gives each role of text one fixed label style, so that screens share their sizes and weights.
 */
#include "scenes/theme/texts.h"

#include "engine/ui/nodes.h"
#include "scenes/theme/palette.h"

namespace myriad {

// Starts from Overlay, so it shares the bold face, centring and outline of 3; only the size
// changes, from 22 to 32.
Node Title(std::string_view text) { return Overlay(text).TextSize(32); }

Node Heading(std::string_view text) { return Label(text, {.size = 26, .bold = true}); }

Node Body(std::string_view text) { return Label(text, {.size = 24, .wrap = true, .lineHeight = 1.45f}); }

Node Value(std::string_view text) { return Label(text, {.size = 22, .bold = true}); }

Node Caption(std::string_view text) { return Label(text, {.size = 20, .color = palette::kLabel}); }

Node Overlay(std::string_view text) {
    return Label(text, {.size = 22, .bold = true, .align = TextAlign::kCentre, .outline = 3});
}

}  // namespace myriad
