#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/paths/crowd_grid.h"
#include "engine/paths/walk_grid.h"

namespace myriad {

class PathAgent;
class PathObstacle;

/// The ground of the agents below its object. It steers them before each physics step and puts whoever was
/// pushed off the ground back after it, so add it after the `PhysicsWorld`.
class PathGraph final : public Component {
public:
    /// How far an agent's centre stays from an obstacle's edge.
    static constexpr float kClearance = 0.3f;

    /// `area`, in the object's own space, is where the agents' centres may be.
    explicit PathGraph(Rect area);

    /// Reads the obstacles as they stand now.
    void Scan();
    Vec2 NearestWalkable(Vec2 point) const { return grid.Confine(point); }
    int SearchCount() const { return grid.SearchCount(); }

private:
    friend class PathAgent;
    friend class PathObstacle;

    void OnPhysicsStep() override;
    void OnSimulate() override;

    WalkGrid grid;
    CrowdGrid crowd;
    std::vector<PathAgent*> agents;        ///< The enabled ones.
    std::vector<PathObstacle*> obstacles;  ///< The enabled ones.
};

}  // namespace myriad
