/*
 * Counts a timer down each frame and loads the login scene once, since a spent timer returns
 * early.
 */
#include "services/startup/welcome_scene.h"

#include "engine/core/scene_tree.h"
#include "engine/core/time.h"
#include "services/startup/scene_names.h"

namespace myriad {

void WelcomeScene::OnFrame() {
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer <= 0) SceneTree::Instance()->Load(kLoginScene);
}

}  // namespace myriad
