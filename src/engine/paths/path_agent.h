#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

class PathGraph;
class Rigidbody2D;

/// Walks a body to another one, over the nearest `PathGraph` above it.
class PathAgent final : public Component {
public:
    explicit PathAgent(Rigidbody2D& body);

    /// What the agent asked of its body in the last step.
    Vec2 Velocity() const;

    Ref<Rigidbody2D> destination;
    /// A stopped agent freezes its body.
    bool isStopped = false;
    float maxSpeed = 1;  ///< World units per second.
    /// Within this distance of the destination it slows down.
    float slowdownDistance = 0;
    /// At this distance it has arrived.
    float endReachedDistance = 0;
    /// For bodies that do not collide with each other: while walking it keeps this far from the other agents
    /// that have a spacing.
    float spacing = 0;
    /// While stopped it still makes room for the others, by edging round this point at the distance it has.
    std::optional<Vec2> edgesRound;

private:
    friend class PathGraph;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the body's velocity for the coming step.
    void Steer(PathGraph& ground);
    Vec2 EdgeRound(const PathGraph& ground, Vec2 centre) const;
    float SpeedAt(float distance) const;
    Vec2 Aim(PathGraph& ground, Vec2 from, Vec2 goal);
    /// Turns `heading` aside for a while when other bodies have held the walker up.
    Vec2 Sidestep(Vec2 heading, float step);

    Ref<Rigidbody2D> body;
    Ref<PathGraph> graph;
    std::optional<Vec2> waypoint;  ///< None while the way is straight.
    Ref<Rigidbody2D> plannedFor;
    int stepsToReplan = 0;
    Vec2 lastPosition{0, 0};
    int stalledSteps = 0;
    float sidestepLeft = 0;  ///< World units.
    float side = 1;          ///< To the left; -1 is to the right.
};

}  // namespace myriad
