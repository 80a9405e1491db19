#include "engine/paths/path_graph.h"

#include "engine/core/object.h"
#include "engine/paths/path_agent.h"
#include "engine/paths/path_obstacle.h"
#include "engine/physics/rigidbody_2d.h"

namespace myriad {
namespace {

constexpr float kCellSize = 0.4f;

/// Bodies are placed a hair off their mark; putting that right would keep those on the edge awake for ever.
constexpr float kStrayTolerance = 1e-3f;

}  // namespace

PathGraph::PathGraph(Rect area) : grid(area, kCellSize), crowd(area) {}

void PathGraph::Scan() {
    std::vector<Circle> circles;
    for (const PathObstacle* obstacle : obstacles)
        circles.push_back({obstacle->Owner().PositionIn(Owner()), obstacle->radius + kClearance});
    grid.SetObstacles(std::move(circles));
}

void PathGraph::OnPhysicsStep() {
    crowd.Clear();
    for (const PathAgent* agent : agents) {
        if (agent->spacing > 0) crowd.Add(agent->body->Position());
    }
    for (PathAgent* agent : agents) agent->Steer(*this);
}

void PathGraph::OnSimulate() {
    for (const PathAgent* agent : agents) {
        Rigidbody2D& body = *agent->body;
        const Vec2 allowed = grid.Confine(body.Position());
        if (glm::distance(allowed, body.Position()) > kStrayTolerance) body.CorrectPosition(allowed);
    }
}

}  // namespace myriad
