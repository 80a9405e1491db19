#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace myriad {

/// Owns every object: the loaded scene, and after it, drawn on top, those that survive a load.
class SceneTree : public Singleton<SceneTree> {
public:
    /// Makes a scene's root with `Object::Create`. The scene wakes in tree order once it is whole.
    using Builder = std::function<Object&()>;

    SceneTree();

    void Register(std::string name, Builder builder);
    bool Knows(std::string_view name) const { return builders.contains(name); }
    /// Replaces the scene at the start of the next frame. An unknown name is logged and changes nothing.
    void Load(std::string name);
    const std::string& SceneName() const { return sceneName; }

    /// Moves `object` out of the scene, so that it survives loads.
    void KeepAcrossLoads(Object& object) { object.SetParent(*root); }
    Object& Root() const { return *root; }

    // For the engine's frame.
    void FinishLoad();
    void DestroyCondemned();
    void DestroyAll();

private:
    friend class Object;

    /// The inactive parent of objects that are still being put together.
    Object& Workbench() const { return *workbench; }
    void Condemn(Object& object) { condemned.emplace_back(object); }

    std::unique_ptr<Object> root;
    std::unique_ptr<Object> workbench;
    std::vector<Ref<Object>> condemned;
    std::map<std::string, Builder, std::less<>> builders;
    Ref<Object> scene;
    std::string sceneName;
    std::optional<std::string> nextScene;
};

}  // namespace myriad
