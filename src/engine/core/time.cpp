/*
 * Advances the clocks once a frame and pays out the scaled time in fixed physics steps.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace myriad {

void Time::BeginFrame(float realSeconds) {
    clockDelta = std::max(realSeconds, 0.0f);
    realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = realDelta * scale;
    realNow += realDelta;
    clockNow += clockDelta;
    now += delta;
    unstepped += delta;
    ++frameCount;
}

bool Time::NextPhysicsStep() {
    // With 0.05 s unstepped, two calls return true and the third returns false, leaving about 0.01
    // s for later frames.
    inPhysicsStep = unstepped >= kPhysicsStep;
    if (inPhysicsStep) unstepped -= kPhysicsStep;
    return inPhysicsStep;
}

}  // namespace myriad
