#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "tables/explore_config.h"

namespace myriad {

class Text;
struct SaveGameExplore;

/// The marker of a prize that is still to be paid, or of a kind of pending event.
class PerfabExploreEvent final : public Component {
public:
    /// Shows the marker while its subject holds. `pending` may be null.
    void Refresh(const SaveGameExplore& save, const ConfigGameExploreEvent* pending);

    emExplorePrize explorePrize = emExplorePrize::EP_Event_Open;
    emExploreEvent exploreEvent = emExploreEvent::EE_None;  ///< Counts when the prize is `EP_Event_Open`.
    Ref<Text> textKey;                                      ///< A marker without numbers keeps its text.

private:
    bool Holds(const SaveGameExplore& save, const ConfigGameExploreEvent* pending) const;
    std::optional<std::string> Numbers(const SaveGameExplore& save,
                                       const ConfigGameExploreEvent* pending) const;
};

}  // namespace myriad
