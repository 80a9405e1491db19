#pragma once

#include "engine/core/time.h"
#include "engine/math/geometry.h"

namespace myriad {

/// A position that advances in physics steps. Frames fall between steps, so it is drawn between its last two
/// values; rules read `Now()` alone.
class SteppedPosition {
public:
    Vec2 Now() const { return now; }
    Vec2 Drawn() const { return before + (now - before) * Time::StepProgress(); }

    void StepTo(Vec2 point) {
        before = now;
        now = point;
    }
    /// Replaces the end of the step that was just taken.
    void Correct(Vec2 point) { now = point; }
    void JumpTo(Vec2 point) { before = now = point; }

private:
    Vec2 before{0, 0};
    Vec2 now{0, 0};
};

}  // namespace myriad
