#pragma once

namespace myriad {

/// The game's scenes, in the order they run.
inline constexpr const char* kWelcomeScene = "WelcomeScene";
inline constexpr const char* kLoginScene = "LoginScene";
inline constexpr const char* kGameScene = "GameScene";

}  // namespace myriad
