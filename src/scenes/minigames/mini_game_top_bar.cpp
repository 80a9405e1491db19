/*
 * Builds a mini-game's bar from the shared currency bar, with a help button for `helpKey` and a
 * close button that runs `onLeave`.
 */
#include "scenes/main_canvas/main_canvas_layouts.h"
#include "scenes/minigames/mini_game_layouts.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"

namespace myriad {

Node MiniGameTopBar(std::string helpKey, std::function<void()> onLeave) {
    return CurrencyBar(HelpButton(std::move(helpKey)),
                       IconButton(Tone::kRed, "icons/close").Name("leave").OnTap(std::move(onLeave)));
}

}  // namespace myriad
