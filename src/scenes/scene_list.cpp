/*
 * Registers the welcome, login and game scenes, each under its name together with what builds it.
 */
#include "scenes/scene_list.h"

#include "engine/core/scene_tree.h"
#include "scenes/game_scene.h"
#include "scenes/startup/startup_scenes.h"

namespace myriad {

void RegisterScenes(SceneTree& scenes) {
    scenes.Register(kWelcomeScene, WelcomeSceneLayout);
    scenes.Register(kLoginScene, LoginSceneLayout);
    scenes.Register(kGameScene, GameScene);
}

}  // namespace myriad
