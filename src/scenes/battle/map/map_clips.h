#pragma once

#include "engine/animation/animator_controller.h"

namespace myriad {

/// Names of the objects that the map's clips move.
namespace stage {
inline constexpr char kShip[] = "shipInFlight";
inline constexpr char kShipShadow[] = "shipShadow";
inline constexpr char kShipJets[] = "shipJets";    ///< Hidden while it stands.
inline constexpr char kLanding[] = "landingDust";  ///< Hidden until the team steps out.
inline constexpr char kCurtain[] = "curtain";      ///< Opaque until a clip lifts it.
inline constexpr char kWaveBanner[] = "waveBanner";
inline constexpr char kDefeatBanner[] = "defeatBanner";
}  // namespace stage

/// Names of the events that they send.
inline constexpr char kFlyEvent[] = "fly";
inline constexpr char kWaveEvent[] = "wave";
inline constexpr char kAgainEvent[] = "again";

/// Fly-in, landing, fly-out and defeat, and on layer 1 the wave banner.
AnimatorControllerPtr MapStates();

}  // namespace myriad
