/*
 * Builds the state machine that stages a map: the ship's flights, the curtain and the two banners.
 * A clip finds its objects by the names in `stage`, so those must match the names given to the
 * nodes. Each clip but the landing sends a `LevelFlow` code at its last moment, when its picture
 * is complete.
 */
#include "scenes/battle/map/map_clips.h"

#include "battle/map/level_flow.h"

namespace myriad {
namespace {

using namespace stage;

// The ship comes from the upper left, shrinking from 1.35 to 1. At 0.85 s it is still 0.8 above
// its pad and tilted the other way, and it settles by 1.2 s.
Clip FlyIn() {
    constexpr float kOverPad = 0.85f;
    constexpr float kSeconds = 1.2f;
    return Clip(kSeconds)
        .Fade(kCurtain, {{0.3f, 0, Ease::kOut}})
        .Move(kShip, {{0, {-7, 7}}, {kOverPad, {0.1f, 0.8f}, Ease::kOut}, {kSeconds, {0, 0}}})
        .Rotate(kShip, {{0, -24}, {kOverPad, 8}, {kSeconds, 0}})
        .Scale(kShip, {{0, 1.35f}, {kSeconds, 1}})
        .Scale(kShipShadow, {{0, 0}, {0.3f, 0}, {kSeconds, 1}})
        .Show(kShipJets, {{0, true}})
        .Sound(0, "flyin")
        .Event(kSeconds, kFlyEvent, LevelFlow::kFlyInOver);
}

// Sends no event. The curtain is keyed clear from the start, so the landing is seen even without a
// fly-in before it.
Clip Land() {
    return Clip(0.5f)
        .Fade(kCurtain, {{0, 0}})
        .Stretch(kShip, {{0.1f, {1.08f, 0.9f}, Ease::kOut}, {0.45f, {1, 1}, Ease::kOutBack}})
        .Show(kLanding, {{0, true}});
}

/// Slow enough for the award panel, which goes with the map, to be read.
Clip FlyOut() {
    constexpr float kLifted = 1.1f;
    // The curtain closes between 1.75 s and 2 s, so the event goes out when nothing of the map can
    // be seen.
    constexpr float kSeconds = 2;
    return Clip(kSeconds)
        .Fade(kCurtain, {{0, 0}, {1.75f, 0}, {kSeconds, 1, Ease::kIn}})
        .Move(kShip, {{kLifted, {-0.3f, 0.7f}}, {1.85f, {7.5f, 9}, Ease::kIn}})
        .Rotate(kShip, {{kLifted, 7}, {1.5f, -26}})
        .Scale(kShip, {{kLifted, 1.05f}, {1.85f, 1.35f, Ease::kIn}})
        .Scale(kShipShadow, {{kLifted, 0.8f}, {1.5f, 0}})
        .Show(kShipJets, {{0, true}})
        .Sound(0, "victory")
        .Sound(0.8f, "flyout")
        .Event(kSeconds, kFlyEvent, LevelFlow::kFlyOutOver);
}

// Dims the field to 0.55 behind the falling banner, and closes the curtain fully only while the
// banner fades out, from 1.7 s to 2 s.
Clip Defeat() {
    constexpr float kSeconds = 2;
    return Clip(kSeconds)
        .Fade(kCurtain, {{0, 0}, {0.5f, 0.55f}, {1.7f, 0.6f}, {kSeconds, 1}})
        .Show(kDefeatBanner, {{0.2f, true}})
        .Move(kDefeatBanner, {{0.2f, {0, -160}}, {0.8f, {0, 0}, Ease::kOutBounce}})
        .Fade(kDefeatBanner, {{0, 0}, {0.2f, 0}, {0.35f, 1}, {1.7f, 1}, {kSeconds, 0}})
        .Sound(0.2f, "defeat")
        .Event(kSeconds, kAgainEvent, LevelFlow::kDefeatOver);
}

// Rushes in from the right within 0.22 s, creeps from 12 to -12 until 0.8 s so that it can be
// read, then leaves to the left.
Clip Announce() {
    constexpr float kSeconds = 1;
    return Clip(kSeconds)
        .Show(kWaveBanner, {{0, true}})
        .Move(kWaveBanner, {{0, {420, 0}},
                            {0.22f, {12, 0}, Ease::kOut},
                            {0.8f, {-12, 0}, Ease::kLinear},
                            {kSeconds, {-420, 0}, Ease::kIn}})
        .Fade(kWaveBanner, {{0, 0}, {0.15f, 1}, {0.85f, 1}, {kSeconds, 0}})
        .Sound(0, "wave")
        .Event(kSeconds, kWaveEvent, LevelFlow::kBannerOver);
}

}  // namespace

AnimatorControllerPtr MapStates() {
    AnimatorController states;
    states.State("curtained");
    states.State("flyin", FlyIn()).OnTrigger("flyin");
    states.State("white", Land()).OnTrigger("white");
    states.State("flyout", FlyOut()).OnTrigger("flyout");
    states.State("again", Defeat()).OnTrigger("again");
    // A second layer lets the banner run while layer 0 stays in its state. "mapWave" has no
    // trigger here, so it has to be played by name.
    states.NextLayer();
    states.State("quiet");
    states.State("mapWave", Announce()).Then("quiet");
    return states.Share();
}

}  // namespace myriad
