#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace myriad {
namespace {

float WindUp(float t) {
    constexpr float kOvershoot = 1.7f;  // Goes a tenth of the way too far.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall that takes the first half of the time, then two ever lower hops.
float Bounce(float t) {
    const auto hop = [t](float from, float to, float height) {
        const float u = (t - from) / (to - from);
        return 1 - 4 * height * u * (1 - u);
    };
    if (t < 0.5f) return 4 * t * t;
    return t < 0.83f ? hop(0.5f, 0.83f, 0.16f) : hop(0.83f, 1, 0.04f);
}

}  // namespace

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::kLinear: return t;
        case Ease::kIn: return t * t;
        case Ease::kOut: return t * (2 - t);
        case Ease::kInOut: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::kInBack: return WindUp(t);
        case Ease::kOutBack: return 1 - WindUp(1 - t);
        case Ease::kOutBounce: return Bounce(t);
        case Ease::kStep: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

}  // namespace myriad
