/*
 * Moves circular bodies one fixed step at a time. Each solid's pending changes go into Box2D, the
 * world steps, and the resulting positions are copied back. Triggers then move by plain arithmetic
 * and are compared with the solids' new positions; whatever differs from their previous overlaps
 * is queued as a crossing. Listeners run last, once both lists have been walked. Box2D bodies are
 * made lazily in `Prepare`, so a null `body` simply means "build before the next step".
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/rigidbody_2d.h"

namespace myriad {
namespace {

// Walkers set their velocity anew in every step and nothing is stacked, so a rough solution does.
constexpr int kVelocityIterations = 2;
constexpr int kPositionIterations = 1;

constexpr float kWalkingMass = 1;
// Contacts share a push by inverse mass, so when a walker meets a frozen body the walker takes
// 1000/1001 of it. Two frozen bodies share it equally.
constexpr float kFrozenMass = 1000;

/// Hands every body near a point to `visit`.
template <class Visit>
void ForEachNear(const b2World& world, Vec2 point, float radius, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*reinterpret_cast<Rigidbody2D*>(fixture->GetBody()->GetUserData().pointer));
            return true;
        }
        Visit& visit;
    } query(visit);
    // Box2D compares bounding boxes only and may report bodies that are merely close, so `visit`
    // has to make the exact test.
    world.QueryAABB(&query, {{point.x - radius, point.y - radius}, {point.x + radius, point.y + radius}});
}

void SetMass(b2Body& body, bool isHeavy) {
    const b2MassData mass{isHeavy ? kFrozenMass : kWalkingMass, {0, 0}, 0};
    body.SetMassData(&mass);
}

}  // namespace

struct PhysicsWorld::Simulation {
    Simulation() {
        world.SetContinuousPhysics(false);
        world.SetAutoClearForces(false);
    }

    /// Circles with one centre have no direction in which to part, so no two are put on quite the same spot.
    b2Vec2 SpotNear(Vec2 point) {
        constexpr float kScatter = 1e-4f;
        constexpr float kGoldenAngle = 137.5f;
        // From 0 the angles run 137.5, 275, 52.5 and so on, and first repeat after 144 placements.
        scatterAngle = std::fmod(scatterAngle + kGoldenAngle, 360.f);
        point += Direction(scatterAngle) * kScatter;
        return {point.x, point.y};
    }

    b2World world{{0, 0}};
    float scatterAngle = 0;
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

// Must be defined where `Simulation` is complete, or the `unique_ptr` could not delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnSimulate() {
    bool anyAwake = false;
    for (Rigidbody2D* body : solids) {
        Prepare(*body);
        // Asked after `Prepare`, which builds missing bodies and wakes those that were moved or
        // want to move.
        anyAwake = anyAwake || body->body->IsAwake();
    }
    if (anyAwake) simulation->world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    // Runs even when the world did not step, so that a resting body's last two positions become
    // equal and it is drawn still.
    for (Rigidbody2D* body : solids) body->StepTo({body->body->GetPosition().x, body->body->GetPosition().y});
    for (Rigidbody2D* trigger : triggers) {
        trigger->StepTo(trigger->Position() + trigger->WantedVelocity() * Time::kPhysicsStep);
        Sense(*trigger);
    }
    ReportCrossings();
}

void PhysicsWorld::Add(Rigidbody2D& body) { (body.shape.isTrigger ? triggers : solids).push_back(&body); }

void PhysicsWorld::Remove(Rigidbody2D& body) {
    Unbuild(body);
    // A trigger enabled again later then reports everything it overlaps as newly entered.
    body.inside.clear();
    std::erase(body.shape.isTrigger ? triggers : solids, &body);
}

void PhysicsWorld::Build(Rigidbody2D& body) {
    b2BodyDef definition;
    definition.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.position = simulation->SpotNear(body.Position());
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    body.body = simulation->world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = body.shape.radius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.friction = 0;
    // Box2D demands a match in both directions, the same rule that `Touches` applies for triggers.
    fixture.filter.categoryBits = body.shape.layer;
    fixture.filter.maskBits = body.shape.touches;
    body.body->CreateFixture(&fixture);

    // The fixture has no density and thus adds no mass, so a dynamic body depends on this call.
    // Box2D ignores it for kinematic ones.
    SetMass(*body.body, body.isHeavy);
    body.wasMoved = false;
}

void PhysicsWorld::Unbuild(Rigidbody2D& body) {
    if (body.body != nullptr) simulation->world.DestroyBody(std::exchange(body.body, nullptr));
}

void PhysicsWorld::Prepare(Rigidbody2D& body) {
    if (body.body == nullptr) Build(body);
    b2Body& simulated = *body.body;
    // Only moves from outside set this flag. `StepTo` leaves it alone, so simulated positions are
    // not fed back as jumps.
    if (std::exchange(body.wasMoved, false)) {
        simulated.SetTransform(simulation->SpotNear(body.Position()), 0);
        simulated.SetAwake(true);
    }
    if (std::exchange(body.isHeavy, body.isFrozen) != body.isFrozen) SetMass(simulated, body.isHeavy);
    // Replaces what the last contacts left behind, so a push never carries over into the next
    // step.
    simulated.SetLinearVelocity({body.WantedVelocity().x, body.WantedVelocity().y});
}

void PhysicsWorld::Sense(Rigidbody2D& trigger) {
    sensed.clear();
    ForEachNear(simulation->world, trigger.Position(), trigger.Radius(), [&](Rigidbody2D& other) {
        if (trigger.Touches(other)) sensed.emplace_back(other);
    });
    for (const Ref<Rigidbody2D>& other : trigger.inside) {
        if (std::ranges::count(sensed, other) == 0) crossings.push_back({trigger, other, false});
    }
    for (const Ref<Rigidbody2D>& other : sensed) {
        if (std::ranges::count(trigger.inside, other) == 0) crossings.push_back({trigger, other, true});
    }
    trigger.inside = sensed;
}

void PhysicsWorld::ReportCrossings() {
    for (const auto& [trigger, other, isEntering] : crossings) {
        // An earlier listener may have disabled either.
        if (!other || !trigger->IsEnabled() || (isEntering && !other->IsEnabled())) continue;
        const auto& listener = isEntering ? trigger->onTriggerEnter : trigger->onTriggerExit;
        if (listener) listener(*other);
    }
    crossings.clear();
}

}  // namespace myriad
