#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace myriad {

/// A clip with a name and the ways into it, which are open from every state of its layer.
class AnimatorState {
public:
    AnimatorState(std::string name, Clip clip) : name(std::move(name)), clip(std::move(clip)) {}

    /// Entered, from its start, at the moment the parameter takes `value`. Each call adds a way in.
    AnimatorState& When(std::string parameter, int value);
    /// Narrows the last `When`: the state is entered when a change of either parameter leaves both right.
    AnimatorState& And(std::string parameter, int value);
    AnimatorState& OnTrigger(std::string trigger);
    /// Goes on to `state` at the clip's end. Without it a clip that does not loop holds its last pose.
    AnimatorState& Then(std::string state);

private:
    friend class Animator;

    struct Condition {
        std::string parameter;
        int value;
    };

    std::string name;
    Clip clip;
    std::vector<std::vector<Condition>> ways;
    std::vector<std::string> triggers;
    std::string next;
};

class AnimatorController;
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// The states of an animator, built once and shared by every body of a kind:
///
///     AnimatorController body;
///     body.Blend(0.1f);
///     body.State("stand", breathe).When("status", 0);
///     body.State("strike", strike).When("status", 5).And("frame", 0);
///     body.NextLayer();
///     body.State("plain");
///     body.State("color", flash).Then("plain");
///     return body.Share();
///
/// Layers play at once: their moves and turns add up, their scales and tints multiply. Parameters start at 0.
/// A layer starts in the first state whose conditions that meets, or else in its first state. Of several
/// states that could be entered the first is taken.
class AnimatorController {
public:
    /// A controller that plays `clip` from its start whenever its animator is enabled.
    static AnimatorControllerPtr Of(Clip clip);

    /// Adds a state to the latest layer. Without a clip it leaves everything at rest.
    AnimatorState& State(std::string name, Clip clip = Clip());
    /// On the latest layer, the old pose melts into each new state over `seconds`.
    void Blend(float seconds) { layers.back().blendSeconds = seconds; }
    void NextLayer() { layers.emplace_back(); }

    /// Hands the states over and leaves this builder empty.
    AnimatorControllerPtr Share();

private:
    friend class Animator;

    struct Layer {
        std::deque<AnimatorState> states;
        float blendSeconds = 0;
    };

    std::deque<Layer> layers = std::deque<Layer>(1);
};

}  // namespace myriad
