#pragma once

#include "engine/core/object.h"

namespace myriad {

/// A coin or essence icon that flies to a point of the canvas and is gone.
class PerfabRunner final : public Component {
public:
    enum Code { kMoney = 0, kScore = 1 };

    /// The speed is in canvas units a scaled second.
    void RunPlay(Vec2 target, int code, float newSpeed);

    Ref<Object> imageMoney, imageScore;

private:
    void OnFrame() override;

    Vec2 posTarget{0, 0};
    float speed = 0;
};

}  // namespace myriad
