/*
 * Provides endless decorative motions: hovering, turning rays and twinkling stars. All of them run
 * on real time, which keeps them independent of the game speed.
 */
#include "scenes/theme/ambience.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/particles/particle_system.h"
#include "scenes/theme/theme.h"

namespace myriad {

Node Hovering(Node node, float height, float seconds) {
    // The single key lies at half time: with height 16 and 2 seconds the node is 16 up after one
    // second and back after two.
    node.Attach<Animator>(Clip::Loop(seconds).Move("", {{seconds / 2, {0, -height}}})).usesRealTime = true;
    return node;
}

Node Rays(Color color, float side) {
    constexpr float kTurnSeconds = 24;
    const Node rays = Icon("ui/rays", side).Tinted(color).Pin(Align::kCentre, Align::kCentre);
    // A full turn in 24 seconds is 15 degrees a second. Linear easing and an end at 360 hide the
    // seam of the loop.
    rays.Attach<Animator>(Clip::Loop(kTurnSeconds).Rotate("", {{kTurnSeconds, 360, Ease::kLinear}}))
        .usesRealTime = true;
    return rays;
}

// Stars live one to two seconds, so a rate of 9 keeps roughly 9 to 18 of them alive.
Node Twinkles(Vec2 area, float rate) {
    return Group().With<ParticleSystem>(ParticleSettings{.sprite = "effects/star",
                                                         .rate = rate,
                                                         .life = {1, 2},
                                                         .shape = ParticleSettings::Shape::kBox,
                                                         .area = area,
                                                         .size = {10, 26},
                                                         .spin = {-40, 40},
                                                         .fadeIn = 0.5f,
                                                         .prewarm = true,
                                                         .usesRealTime = true});
}

}  // namespace myriad
