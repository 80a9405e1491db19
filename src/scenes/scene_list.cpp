#include "scenes/scene_list.h"

#include "engine/core/scene_tree.h"

namespace myriad {

void RegisterScenes([[maybe_unused]] SceneTree& scenes) {}

}  // namespace myriad
