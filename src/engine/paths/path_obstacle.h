#pragma once

#include "engine/core/component.h"

namespace myriad {

class PathGraph;

/// A round patch of ground, around its object, that agents go round. The nearest `PathGraph` above it learns
/// of it, and of its going, at the next scan. Several make a larger shape; leave no closed pocket.
class PathObstacle final : public Component {
public:
    explicit PathObstacle(float radius) : radius(radius) {}

    /// Scans the graph now.
    void UpdateGraph();

    float radius;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<PathGraph> graph;
};

}  // namespace myriad
