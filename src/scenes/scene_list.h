#pragma once

#include "services/startup/scene_names.h"

namespace myriad {

class SceneTree;

inline constexpr const char* kFirstScene = kWelcomeScene;

/// Makes every scene of the game loadable by its name.
void RegisterScenes(SceneTree& scenes);

}  // namespace myriad
