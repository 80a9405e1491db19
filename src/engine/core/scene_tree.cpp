#include "engine/core/scene_tree.h"

#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace myriad {

SceneTree::SceneTree() : root(new Object), workbench(new Object) {
    root->active = true;
    BecomeInstance();
}

void SceneTree::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void SceneTree::Load(std::string name) {
    if (!Knows(name)) return LogError("There is no scene named {}", name);
    nextScene = std::move(name);
}

void SceneTree::FinishLoad() {
    if (!nextScene) return;
    sceneName = *std::exchange(nextScene, std::nullopt);
    if (scene) {
        scene->Destroy();
        DestroyCondemned();
    }
    // The holder keeps the scene's place even when its root moves out to survive a load.
    scene = root->CreateChild(sceneName);
    scene->SetSiblingIndex(0);
    builders.at(sceneName)().SetParent(*scene);
}

void SceneTree::DestroyCondemned() {
    workbench->DestroyChildren();
    // The last hooks may condemn more, so nothing is freed until all have run.
    for (std::size_t i = 0; i < condemned.size(); ++i) {
        if (Object* object = condemned[i].Get()) object->Finish();
    }
    const std::vector<Ref<Object>> finished = std::exchange(condemned, {});
    Scheduler::Instance()->routines.Sweep();
    for (const Ref<Object>& object : finished) {
        if (object) object->Detach();
    }
}

void SceneTree::DestroyAll() {
    nextScene.reset();
    while (!root->children.empty() || !workbench->children.empty()) {
        root->DestroyChildren();
        DestroyCondemned();
    }
}

}  // namespace myriad
