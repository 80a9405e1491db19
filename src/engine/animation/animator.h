#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class AnimatorController;
class AnimatorState;
class Clip;

/// Plays the states of a controller on its object and those below it. Every event passed in a step fires
/// once and in order, however long the step. Poses are worked out only for frames that are drawn and never
/// touch an object's own transform, so what a state does not move is at rest.
class Animator final : public Component {
public:
    /// Without a controller it only keeps parameters.
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
    /// Plays `clip` whenever the object is enabled: `dialog.Add<Animator>(popIn).usesRealTime = true`.
    /// Objects made by the hundred share an `AnimatorController::Of(clip)` instead.
    explicit Animator(Clip clip);

    /// A change takes its transition at once. Any name can be stored, whether or not a state asks for it.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
    bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
    /// Enters, on each layer, the state that waits for the trigger.
    void SetTrigger(std::string_view name);

    /// Plays a state from its start. One that the layer lacks changes nothing.
    void Play(std::string_view state, int layer = 0);
    /// Empty for a layer that does not exist.
    std::string_view StateName(int layer = 0) const;

    /// Sets the handler of the clips' events of that name.
    void On(std::string name, std::function<void(int code)> handler);

    std::function<void(int code)> onEvent;  ///< For events without a name.
    std::function<void(const std::string& effect)> onSound;
    float speed = 1;
    bool usesRealTime = false;  ///< The game speed does not hurry it.
    /// Otherwise being disabled clears the parameters and sends each layer back to its first state.
    bool keepsStateWhenDisabled = false;

private:
    struct Playhead {
        const AnimatorState* state = nullptr;
        double time = 0;
        std::vector<Ref<Object>> targets;  ///< One for each track; found when first drawn.
    };

    struct Switched {
        Ref<Object> target;
        bool wasShown = false;
    };

    struct Layer {
        Playhead current;
        Playhead fading;  ///< The state that was left, frozen while it melts away.
        float fadeLeft = 0;
        std::size_t nextCue = 0;
        bool finished = false;
        std::vector<Switched> switched;  ///< One for each switch of the clip; found in its first step.
    };

    void OnDisable() override;
    void OnAnimate() override;
    void OnBeforeDraw() override;

    void Reset();
    bool Opens(const AnimatorState& state, std::string_view changed) const;
    /// Enters the layer's first state that `wanted` accepts; false when there is none.
    template <class Predicate>
    bool EnterFirst(std::size_t index, Predicate wanted);
    void Enter(std::size_t index, const AnimatorState& state);
    void Advance(std::size_t index, double seconds);
    void FireDueCues(Layer& layer);
    void EndClip(std::size_t index);
    void ApplySwitches(Layer& layer);
    void ApplyPose(Playhead& playhead, float weight);
    Object* FindTarget(const std::string& name) const;

    std::shared_ptr<const AnimatorController> controller;
    std::vector<Layer> layers;
    std::vector<std::pair<std::string, int>> parameters;
    std::vector<std::pair<std::string, std::function<void(int)>>> handlers;
    std::int64_t posedFrame = -1;
};

}  // namespace myriad
