#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Rigidbody2D;

/// Moves the bodies below its object, seen from above: no gravity and no friction.
class PhysicsWorld final : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

private:
    friend class Rigidbody2D;
    struct Simulation;

    void OnSimulate() override;

    void Add(Rigidbody2D& body) { bodies.push_back(&body); }
    void Remove(Rigidbody2D& body);
    void Build(Rigidbody2D& body);
    void Unbuild(Rigidbody2D& body);
    /// Hands the body's wishes to the simulation.
    void Prepare(Rigidbody2D& body);
    void ReportTriggers();

    std::unique_ptr<Simulation> simulation;
    std::vector<Rigidbody2D*> bodies;  ///< The enabled ones.
};

}  // namespace myriad
