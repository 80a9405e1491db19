#pragma once

#include "engine/core/component.h"

namespace myriad {

class PerfabHomeLode;

/// Marks a collider as a monster's.
class TouchObject final : public Component {
public:
    Ref<PerfabHomeLode> monster;
};

}  // namespace myriad
