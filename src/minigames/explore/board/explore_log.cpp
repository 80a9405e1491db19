/*
 * Puts each new line on top and drops the oldest beyond ten, keeping `lines` in the same order as
 * the children on screen.
 */
#include "minigames/explore/board/explore_log.h"

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/save/save_game_explore.h"

namespace myriad {

void ExploreLog::AddBoardText(std::string_view text) {
    constexpr std::size_t kMostLines = 10;
    Text& line = perfabBoardTextExplore.Create(*contentLog);
    line.SetText(text);
    // Child 0 is the heading, so 1 is the highest place for a line.
    line.Owner().SetSiblingIndex(1);
    lines.emplace_front(line.Owner());
    if (lines.size() > kMostLines) {
        lines.back()->Destroy();
        lines.pop_back();
    }
    gameObjectLog->Show();
}

void ExploreLog::AddBoardText(const SaveGameExploreEvent& entry) {
    // Without text the entry is a bare move; with a value of 0 it is text alone.
    if (entry.text.empty()) return AddBoardText(Format("前进{0}格", entry.value));
    AddBoardText(entry.value == 0 ? entry.text : Format("前进{0}格,{1}", entry.value, entry.text));
}

}  // namespace myriad
