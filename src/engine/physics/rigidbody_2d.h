#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/stepped_position.h"

class b2Body;

namespace myriad {

class PhysicsWorld;

/// A circle that never turns, in the nearest `PhysicsWorld` above it. Once awake it owns its object's
/// position, which must be in the world's space. While disabled it stays put and touches nothing.
class Rigidbody2D final : public Component {
public:
    struct Shape {
        float radius = 0.5f;
        /// Reports the solid bodies that enter or leave; it neither pushes nor is pushed.
        bool isTrigger = false;
        /// Two bodies meet when the `layer` bit of each is among those that the other `touches`.
        std::uint16_t layer = 1;
        std::uint16_t touches = 0xffff;
    };

    explicit Rigidbody2D(Shape shape) : shape(shape) {}

    Vec2 Position() const { return position.Now(); }
    void SetPosition(Vec2 point);
    /// Like `SetPosition`, but drawn as part of the last step.
    void CorrectPosition(Vec2 point);

    float Radius() const { return shape.radius; }
    void SetRadius(float radius);
    /// A kinematic body pushes others and is never pushed.
    void SetKinematic(bool on);

    /// What the body tries to do in every step, in world units per second.
    Vec2 velocity{0, 0};
    /// A frozen body holds its ground against walkers. It still gives way to kinematic and other frozen
    /// bodies, so that none stays inside another.
    bool isFrozen = false;

    /// Called after the step in which a trigger is entered.
    std::function<void(Rigidbody2D& other)> onTriggerEnter;
    /// Also called when the other body is disabled, but not when it is destroyed.
    std::function<void(Rigidbody2D& other)> onTriggerExit;

private:
    friend class PhysicsWorld;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeDraw() override;
    /// Makes the world build the body anew before its next step.
    void Reshape();
    void StepTo(Vec2 point);
    Vec2 WantedVelocity() const { return isFrozen ? Vec2{0, 0} : velocity; }
    bool Touches(const Rigidbody2D& other) const;

    Shape shape;
    SteppedPosition position;
    Ref<PhysicsWorld> world;
    b2Body* body = nullptr;
    std::vector<Ref<Rigidbody2D>> inside;  ///< Of a trigger.
    bool isKinematic = false;
    bool isHeavy = false;  ///< `isFrozen` as the world last applied it.
    bool wasMoved = false;
};

}  // namespace myriad
