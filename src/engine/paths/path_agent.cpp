/*
 * Turns a destination into a velocity for the body, once per physics step. PathGraph calls Steer
 * after it has refilled the crowd grid; Steer picks a speed from the distance, a target point from
 * Aim, and then bends the heading by the crowd's push or by Sidestep. Agents without a graph are
 * never steered.
 */
#include "engine/paths/path_agent.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/paths/path_graph.h"
#include "engine/physics/rigidbody_2d.h"

namespace myriad {
namespace {

constexpr int kStepsBetweenPlans = 10;
constexpr float kWaypointReached = 0.15f;

/// Share of its speed that an agent spends on keeping its distance. Below 1, so a crowd never blocks it.
constexpr float kGiveWay = 0.85f;

constexpr float kEdgingSpeed = 1.2f;  ///< World units per second.

/// So many steps in a row that each make less than this share of their way count as being held up.
constexpr int kStalledSteps = 12;
constexpr float kStalledShare = 0.15f;
constexpr float kSidestepLength = 0.9f;

}  // namespace

PathAgent::PathAgent(Rigidbody2D& body) : body(body) {}

Vec2 PathAgent::Velocity() const { return body->velocity; }

void PathAgent::OnWake() { graph = Owner().FindAbove<PathGraph>(); }

void PathAgent::OnEnable() {
    if (graph) graph->agents.push_back(this);
}

void PathAgent::OnDisable() {
    // Once off the graph's list the agent is no longer steered, so its last velocity would
    // otherwise stay set.
    body->velocity = {0, 0};
    if (graph) std::erase(graph->agents, this);
}

void PathAgent::Steer(PathGraph& ground) {
    Rigidbody2D& walker = *body;
    walker.velocity = isStopped && edgesRound ? EdgeRound(ground, *edgesRound) : Vec2{0, 0};
    // Frozen only while stopped with no edging to do; this also thaws the body once the agent may
    // walk again.
    walker.isFrozen = isStopped && walker.velocity == Vec2{0, 0};
    if (isStopped || !destination) return;

    const Vec2 from = walker.Position();
    const Vec2 goal = destination->Position();
    const float distance = glm::distance(from, goal);
    const float speed = SpeedAt(distance);
    if (speed <= 0) return;

    const Vec2 way = Aim(ground, from, goal) - from;
    Vec2 heading = Normalized(way);
    if (spacing > 0) {
        heading += ground.crowd.WayOut(from, spacing) * kGiveWay;
    } else if (distance > slowdownDistance) {
        heading = Sidestep(heading, speed * Time::kPhysicsStep);
    }
    heading /= std::max(1.f, glm::length(heading));
    // Caps the speed so that one step cannot carry the body past the point it aims at: with 0.01
    // to go and steps of 0.02 seconds, at most 0.5.
    walker.velocity = heading * std::min(speed, glm::length(way) / Time::kPhysicsStep);
}

Vec2 PathAgent::EdgeRound(const PathGraph& ground, Vec2 centre) const {
    const Vec2 from = body->Position();
    const Vec2 outward = Normalized(from - centre);
    const Vec2 aside{-outward.y, outward.x};
    // Only the part of the push along the circle counts. At the centre itself `aside` is zero, so
    // the agent stays put.
    const float push = glm::dot(ground.crowd.WayOut(from, spacing), aside);
    if (push == 0) return {0, 0};
    const Vec2 wanted = from + aside * push * kEdgingSpeed * Time::kPhysicsStep;
    // Projects the wanted point back onto the circle, since a plain step along the tangent would
    // widen the distance a little each time.
    return (centre + Normalized(wanted - centre) * glm::distance(from, centre) - from) / Time::kPhysicsStep;
}

float PathAgent::SpeedAt(float distance) const {
    if (distance <= endReachedDistance) return 0;
    // The square root gives an even braking: with a top speed of 2 and a slowdown distance of 4,
    // the speed at 1 is 1. A slowdown distance of 0 never reaches the division.
    return distance < slowdownDistance ? maxSpeed * std::sqrt(distance / slowdownDistance) : maxSpeed;
}

Vec2 PathAgent::Aim(PathGraph& ground, Vec2 from, Vec2 goal) {
    const bool reached = waypoint && glm::distance(from, *waypoint) < kWaypointReached;
    if (--stepsToReplan <= 0 || reached || plannedFor != destination) {
        stepsToReplan = kStepsBetweenPlans;
        plannedFor = destination;
        waypoint.reset();
        if (!ground.grid.InSight(from, goal)) waypoint = ground.grid.NextWaypoint(from, goal);
    }
    return waypoint.value_or(goal);
}

Vec2 PathAgent::Sidestep(Vec2 heading, float step) {
    const float moved = glm::distance(std::exchange(lastPosition, body->Position()), body->Position());
    // Compares the way made since the last call with the way one step should make; a single good
    // step resets the count.
    stalledSteps = moved < step * kStalledShare ? stalledSteps + 1 : 0;
    if (stalledSteps >= kStalledSteps) {
        if (sidestepLeft > 0) side = -side;  // That side is shut too.
        sidestepLeft = kSidestepLength;
        stalledSteps = 0;
    }
    if (sidestepLeft <= 0) return heading;
    sidestepLeft -= step;
    return Vec2{-heading.y, heading.x} * side;
}

}  // namespace myriad
