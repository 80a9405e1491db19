#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

struct ConfigGameExploreBlock;
struct ConfigGameExploreEvent;

/// One square of the explore board.
class PerfabBlock final : public Component {
public:
    /// Shows the base and the picture of the definition, which may be null.
    void Define(const ConfigGameExploreBlock* definition);
    /// Where a move goes from here after `step` steps; null without a link.
    PerfabBlock* Next(int step) const;
    /// On the canvas.
    Vec2 PostionRun() const;
    /// Draws one of the square's events by weight; null when it has none.
    const ConfigGameExploreEvent* RandEvent() const;
    /// The square sinks under the ship.
    void SetDown(bool isDown);

    std::string key;
    const ConfigGameExploreBlock* gameExploreBlock = nullptr;
    bool isStartingPoint = false;

    Ref<PerfabBlock> objectPassWay;
    Ref<PerfabBlock> objectStartWay;    ///< A branch that only the first step of a move takes.
    std::vector<Ref<Object>> listIcon;  ///< By `emExplorePrizeIcon`; the first is the base of all others.
    Ref<Object> gameObjectSink;
    Ref<Object> gameObjectLock;
};

}  // namespace myriad
