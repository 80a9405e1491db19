#pragma once

#include <array>

#include "engine/core/template.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PathAgent;
class PerfabHomeLode;
class PerfabHomeMap;
class PerfabHomeRole;
class Rigidbody2D;

/// A hunter's drone: it runs at the nearest monster and explodes on the first that it touches.
class UAVControl final : public Component {
public:
    enum Look { kAnimated, kStill, kLookCount };

    Ref<Object> body;   ///< Turned to face where it goes.
    Template<> effect;  ///< The blast, drawn for a radius of 1.
    /// One is shown, by the visual-effects switch.
    std::array<Ref<Object>, kLookCount> gameObjects;
    // Added with the component.
    Ref<Rigidbody2D> rigidbody2D;
    Ref<PathAgent> aiPath;

    Ref<PerfabHomeMap> homeMap;
    Ref<PerfabHomeRole> fromRole;
    BigInteger power;
    float radius_UAV = 0;

private:
    void OnAttach() override;
    void OnStart() override { ShowLook(); }
    void OnPhysicsStep() override;
    void OnBeforeDraw() override;
    void ShowLook();
    void OnTouch(Rigidbody2D& other);
    void Explode();

    Ref<PerfabHomeLode> target;
};

}  // namespace myriad
