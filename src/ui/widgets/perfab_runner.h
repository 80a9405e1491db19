#pragma once

#include "engine/core/object.h"

namespace myriad {

/// A coin or essence icon that flies to a point of the canvas and is gone.
class PerfabRunner final : public Component {
public:
    enum Code { kMoney = 0, kScore = 1 };

    /// The speed is in canvas units a scaled second.
    void RunPlay(Vec2 target, int code, float newSpeed);
    /// Before it flies, the icon drifts out to `point` and slows down there, over that many scaled seconds.
    void SpreadTo(Vec2 point, float seconds);

    Ref<Object> imageMoney, imageScore;

private:
    void OnFrame() override;

    Vec2 posTarget{0, 0};
    float speed = 0;
    Vec2 spreadFrom{0, 0}, spreadPoint{0, 0};
    float spreadSeconds = 0, spreadElapsed = 0;
};

}  // namespace myriad
