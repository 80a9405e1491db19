#pragma once

#include <deque>

#include "engine/core/template.h"

namespace myriad {

class Text;
struct SaveGameExploreEvent;

/// The lines that a save holds about earlier moves. It stays hidden without any.
class ExploreLog {
public:
    void AddBoardText(std::string_view text);
    void AddBoardText(const SaveGameExploreEvent& entry);

    Ref<Object> gameObjectLog;
    Ref<Object> contentLog;  ///< Its first child is the heading.
    Template<Text> perfabBoardTextExplore;

private:
    std::deque<Ref<Object>> lines;  ///< From the top down.
};

}  // namespace myriad
