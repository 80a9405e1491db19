/*
 * Builds the looping clips with which monsters and roles stand and move. The keys lie at fractions
 * of `seconds`, so a caller changes the tempo without changing the poses. Pieces are addressed by
 * the names in limb, even where a rig lacks them: the bee has no arms, yet its Hover moves both.
 */
#include "scenes/battle/bodies/gaits.h"

#include "scenes/battle/bodies/rig.h"

namespace myriad {

using namespace limb;

// The head's key comes later than the others, so it trails the chest: in a cycle of 1.4 s the
// figure is widest at 0.7 s and the head lowest at 0.84 s.
Clip Breathe(float seconds) {
    const float half = seconds / 2;
    return Clip::Loop(seconds)
        .Stretch(kFigure, {{half, {1.025f, 0.965f}}})
        .Move(kHead, {{half * 1.2f, {0, -0.025f}}})
        .Rotate(kArm, {{half, 5}})
        .Rotate(kOffArm, {{half, -5}})
        .Rotate(kBack, {{half, 6}});
}

// The figure rises at one and three quarters of the cycle, once for each step, while the feet
// trade places at the half.
Clip Walk(float seconds) {
    const float quarter = seconds / 4;
    const float half = seconds / 2;
    return Clip::Loop(seconds)
        .Move(kFigure, {{quarter, {0, 0.09f}, Ease::kOut},
                        {half, {0, 0}, Ease::kIn},
                        {half + quarter, {0, 0.09f}, Ease::kOut},
                        {seconds, {0, 0}, Ease::kIn}})
        .Rotate(kFigure, {{0, 2}, {half, 6}})
        .Rotate(kFoot, {{0, -28}, {half, 28}})
        .Rotate(kOffFoot, {{0, 28}, {half, -28}})
        .Rotate(kArm, {{0, 9}, {half, -9}})
        .Rotate(kOffArm, {{0, -12}, {half, 12}})
        .Rotate(kHead, {{0, 1}, {half, -4}})
        .Rotate(kBack, {{0, 6}, {quarter, 16}, {half, 6}, {half + quarter, 16}});
}

// The arms' keys lie at 0.65 and 0.35 of the cycle, on either side of the figure's own at 0.5, so
// that the three do not bob as one.
Clip Hover(float seconds, float lean) {
    const float half = seconds / 2;
    return Clip::Loop(seconds)
        .Move(kFigure, {{half, {0, 0.13f}}})
        .Rotate(kFigure, {{0, lean}})
        .Move(kArm, {{half * 1.3f, {0, -0.1f}}})
        .Move(kOffArm, {{half * 0.7f, {0, -0.1f}}})
        .Rotate(kBody, {{0, -6}, {half, 6}});
}

Clip Crawl(float seconds) {
    const float half = seconds / 2;
    return Clip::Loop(seconds)
        .Move(kHead, {{0, {-0.08f, -0.03f}}, {half, {0.04f, 0.05f}}})
        .Move(kBody, {{half, {0, 0.12f}}})
        .Move(kBack, {{0, {0.03f, 0}}, {half, {-0.1f, 0}}})
        .Rotate(kBack, {{half, -8}});
}

Clip Sway(float seconds) {
    const float half = seconds / 2;
    return Clip::Loop(seconds)
        .Rotate(kBody, {{0, -3}, {half, 3}})
        .Move(kHead, {{0, {0.08f, 0}}, {half, {-0.08f, -0.04f}}})
        .Rotate(kHead, {{0, 3}, {half, -3}})
        .Rotate(kArm, {{half, -16}})
        .Rotate(kOffArm, {{half, 16}})
        .Rotate(kBack, {{half, -10}});
}

}  // namespace myriad
