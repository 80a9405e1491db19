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
constexpr float kFrozenMass = 1000;

Rigidbody2D* RigidbodyOf(b2Fixture* fixture) {
    return reinterpret_cast<Rigidbody2D*>(fixture->GetBody()->GetUserData().pointer);
}

void SetMass(b2Body& body, bool isHeavy) {
    const b2MassData mass{isHeavy ? kFrozenMass : kWalkingMass, {0, 0}, 0};
    body.SetMassData(&mass);
}

}  // namespace

struct PhysicsWorld::Simulation : b2ContactListener {
    struct Crossing {
        Ref<Rigidbody2D> trigger;
        Ref<Rigidbody2D> other;
        bool isEntering;
    };

    Simulation() {
        world.SetContinuousPhysics(false);
        world.SetAutoClearForces(false);
        world.SetContactListener(this);
    }

    void BeginContact(b2Contact* contact) override { Note(*contact, true); }
    void EndContact(b2Contact* contact) override { Note(*contact, false); }

    void Note(b2Contact& contact, bool isEntering) {
        b2Fixture* a = contact.GetFixtureA();
        b2Fixture* b = contact.GetFixtureB();
        if (a->IsSensor()) crossings.push_back({RigidbodyOf(a), RigidbodyOf(b), isEntering});
        if (b->IsSensor()) crossings.push_back({RigidbodyOf(b), RigidbodyOf(a), isEntering});
    }

    /// Circles with one centre have no direction in which to part, so no two are put on quite the same spot.
    b2Vec2 SpotNear(Vec2 point) {
        constexpr float kScatter = 1e-4f;
        constexpr float kGoldenAngle = 137.5f;
        scatterAngle = std::fmod(scatterAngle + kGoldenAngle, 360.f);
        point += Direction(scatterAngle) * kScatter;
        return {point.x, point.y};
    }

    b2World world{{0, 0}};
    std::vector<Crossing> crossings;  ///< Kept until the step is over: the world is locked during it.
    float scatterAngle = 0;
};

PhysicsWorld::PhysicsWorld() : simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnSimulate() {
    bool anyAwake = false;
    for (Rigidbody2D* body : bodies) {
        Prepare(*body);
        anyAwake = anyAwake || body->body->IsAwake();
    }
    if (anyAwake) simulation->world.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : bodies) {
        const b2Vec2 reached = body->body->GetPosition();
        body->position.StepTo({reached.x, reached.y});
        body->Owner().position = body->Position();
    }
    ReportTriggers();
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
    Unbuild(body);
    std::erase(bodies, &body);
}

void PhysicsWorld::Build(Rigidbody2D& body) {
    // Box2D pairs two bodies only when one is dynamic. A trigger is dynamic unless told otherwise, so it
    // notices kinematic bodies too; nothing pushes it, so it stays where it is.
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
    fixture.isSensor = body.shape.isTrigger;
    fixture.filter.categoryBits = body.shape.layer;
    fixture.filter.maskBits = body.shape.touches;
    body.body->CreateFixture(&fixture);

    SetMass(*body.body, body.isHeavy);
    body.wasMoved = false;
}

void PhysicsWorld::Unbuild(Rigidbody2D& body) {
    if (body.body != nullptr) simulation->world.DestroyBody(std::exchange(body.body, nullptr));
}

void PhysicsWorld::Prepare(Rigidbody2D& body) {
    if (body.body == nullptr) Build(body);
    b2Body& simulated = *body.body;
    if (std::exchange(body.wasMoved, false)) {
        simulated.SetTransform(simulation->SpotNear(body.Position()), 0);
        simulated.SetAwake(true);
    }
    if (std::exchange(body.isHeavy, body.isFrozen) != body.isFrozen) SetMass(simulated, body.isHeavy);
    simulated.SetLinearVelocity(body.isFrozen ? b2Vec2{0, 0} : b2Vec2{body.velocity.x, body.velocity.y});
}

void PhysicsWorld::ReportTriggers() {
    // A listener may disable bodies, which adds crossings.
    auto& crossings = simulation->crossings;
    for (std::size_t i = 0; i < crossings.size(); ++i) {
        const auto [trigger, other, isEntering] = crossings[i];
        if (!trigger || !other || !trigger->IsEnabled()) continue;
        if (isEntering && !other->IsEnabled()) continue;
        const auto& listener = isEntering ? trigger->onTriggerEnter : trigger->onTriggerExit;
        if (listener) listener(*other);
    }
    crossings.clear();
}

}  // namespace myriad
