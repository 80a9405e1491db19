/*
 * Keeps an obstacle on its graph's list while enabled. Joining or leaving changes no route until
 * UpdateGraph or another caller runs Scan.
 */
#include "engine/paths/path_obstacle.h"

#include "engine/core/object.h"
#include "engine/paths/path_graph.h"

namespace myriad {

void PathObstacle::UpdateGraph() {
    if (graph) graph->Scan();
}

void PathObstacle::OnWake() { graph = Owner().FindAbove<PathGraph>(); }

void PathObstacle::OnEnable() {
    if (graph) graph->obstacles.push_back(this);
}

void PathObstacle::OnDisable() {
    if (graph) std::erase(graph->obstacles, this);
}

}  // namespace myriad
