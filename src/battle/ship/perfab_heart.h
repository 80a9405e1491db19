#pragma once

#include "engine/core/object.h"

namespace myriad {

/// One revival, shown on the ship.
class PerfabHeart final : public Component {
public:
    Ref<Object> redHeart;

    void SetStatus(bool isOpen) { redHeart->SetShown(isOpen); }
};

}  // namespace myriad
