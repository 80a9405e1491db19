#pragma once

namespace myriad {

class SceneTree;

inline constexpr const char* kFirstScene = "WelcomeScene";

/// Makes every scene of the game loadable by its name.
void RegisterScenes(SceneTree& scenes);

}  // namespace myriad
