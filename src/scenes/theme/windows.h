#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/node.h"

namespace myriad {

/// Heights of the main screen's fixed parts, in canvas units.
inline constexpr float kTopBarHeight = 84;
inline constexpr float kTabBarHeight = 120;
inline constexpr float kHomePanelHeight = 320;  ///< Above the tab bar.

struct WindowOptions {
    /// Called by the close button, named "close", and by a tap beside a dialog. Without it neither closes.
    std::function<void()> onClose;
    std::optional<Node> tool;  ///< At the left of the title: the help button.
    float width = 648;         ///< Of a dialog.
    bool tall = false;         ///< A dialog as high as the screen allows, in place of as high as its content.
};

/// Dims all of its parent, takes its touches, and scales `content` in at the centre whenever it is shown.
Node Modal(Node content, std::function<void()> onTapBeside = {});

/// A titled panel in a `Modal`. Its parent should cover the screen.
Node Dialog(Node title, WindowOptions options, Node content);
Node Dialog(std::string_view title, WindowOptions options, Node content);

/// A titled panel that fills the room between the top bar and the tab bar of a parent that covers the screen.
Node Page(std::string_view title, WindowOptions options, Node content);

}  // namespace myriad
