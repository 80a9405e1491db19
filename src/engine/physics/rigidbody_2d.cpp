/*
 * Keeps a body's stepped position, its owner's position and its Box2D counterpart in agreement:
 * moves from outside raise `wasMoved` for the next step, while a changed shape discards the Box2D
 * body.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"

namespace myriad {

void Rigidbody2D::SetPosition(Vec2 point) {
    CorrectPosition(point);
    // Also overwrites the previous position, or frames would show a slide from the old place.
    position.JumpTo(point);
}

void Rigidbody2D::CorrectPosition(Vec2 point) {
    position.Correct(point);
    Owner().position = point;
    wasMoved = true;
}

void Rigidbody2D::SetRadius(float radius) {
    if (std::exchange(shape.radius, radius) != radius) Reshape();
}

void Rigidbody2D::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) != on) Reshape();
}

void Rigidbody2D::OnWake() {
    position.JumpTo(Owner().position);
    world = Owner().FindAbove<PhysicsWorld>();
}

void Rigidbody2D::OnEnable() {
    if (world) world->Add(*this);
}

void Rigidbody2D::OnDisable() {
    // `OnBeforeDraw` may have left the owner between two steps, so it is put back on the true
    // position before it rests.
    SetPosition(Position());
    if (world) world->Remove(*this);
}

void Rigidbody2D::OnBeforeDraw() { Owner().position = position.Drawn(); }

void Rigidbody2D::Reshape() {
    if (world) world->Unbuild(*this);
}

void Rigidbody2D::StepTo(Vec2 point) {
    position.StepTo(point);
    Owner().position = point;
}

bool Rigidbody2D::Touches(const Rigidbody2D& other) const {
    return (shape.touches & other.shape.layer) != 0 && (other.shape.touches & shape.layer) != 0 &&
           glm::distance(Position(), other.Position()) < Radius() + other.Radius();
}

}  // namespace myriad
