#pragma once

#include "engine/core/scene_tree.h"

namespace myriad {

/// Base of a service component that exists once and survives scene loads. A second copy removes itself.
template <class T>
class SceneSingleton : public Component {
public:
    /// The one T: the registered one, else one found in the scene, else a new one.
    static T& Instance() {
        if (!instance) {
            Object& root = SceneTree::Instance()->Root();
            T* found = root.FindBelow<T>();
            instance = found != nullptr ? found : &root.CreateChild().Add<T>();
        }
        return *instance;
    }

    /// Like `Instance`, but never makes one.
    static T* Existing() { return instance.Get(); }

private:
    void OnWake() final {
        if (instance && instance.Get() != this) return Owner().Destroy();
        instance = static_cast<T*>(this);
        SceneTree::Instance()->KeepAcrossLoads(Owner());
    }

    static inline Ref<T> instance;
};

}  // namespace myriad
