#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Rigidbody2D;

/// Moves the bodies below its object, seen from above: no gravity and no friction.
///
/// Triggers are not Box2D bodies: each looks up what it overlaps after a step. So they notice kinematic
/// bodies too, and hundreds of them on one spot cost nothing in pairs.
class PhysicsWorld final : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

private:
    friend class Rigidbody2D;
    struct Simulation;

    struct Crossing {
        Ref<Rigidbody2D> trigger;
        Ref<Rigidbody2D> other;
        bool isEntering;
    };

    void OnSimulate() override;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void Build(Rigidbody2D& body);
    void Unbuild(Rigidbody2D& body);
    /// Hands the body's wishes to the simulation.
    void Prepare(Rigidbody2D& body);
    /// Notes who has entered or left since the last step.
    void Sense(Rigidbody2D& trigger);
    void ReportCrossings();

    std::unique_ptr<Simulation> simulation;
    std::vector<Rigidbody2D*> solids;      ///< The enabled ones.
    std::vector<Rigidbody2D*> triggers;    ///< The enabled ones.
    std::vector<Ref<Rigidbody2D>> sensed;  ///< Kept only for its storage.
    std::vector<Crossing> crossings;  ///< Reported when all are known, since a listener may change the lists.
};

}  // namespace myriad
