#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/geometry.h"
#include "tables/map_config.h"

namespace myriad {

class Animator;

/// A map picture. Its obstacles are `PathObstacle`s below it.
class PerfabMap final : public Component {
public:
    /// The teleporters; the first is the boss door. Each has the integer "id", and the state "on" on layer 1.
    std::vector<Ref<Animator>> animators;
    int idMap = 0;  ///< The look of the teleporters.
    emKindMap kindMap = emKindMap::KM_None;
    Rect workArea;  ///< Where monsters appear.

    /// Lights the teleporter and tells where on the field it is.
    Vec2 PostionTeleporter(std::size_t idx);

private:
    void OnStart() override;
};

}  // namespace myriad
