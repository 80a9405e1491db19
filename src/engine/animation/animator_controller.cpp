/*
 * Collects states into layers through chained calls, then hands them all over as one shared,
 * read-only controller. Each state joins the latest layer, and its conditions, triggers and
 * successor are added through the reference that State returns.
 */
#include "engine/animation/animator_controller.h"

namespace myriad {

AnimatorState& AnimatorState::When(std::string parameter, int value) {
    ways.emplace_back();
    return And(std::move(parameter), value);
}

AnimatorState& AnimatorState::And(std::string parameter, int value) {
    // Extends the latest way in, so a When must have come before.
    ways.back().push_back({std::move(parameter), value});
    return *this;
}

AnimatorState& AnimatorState::OnTrigger(std::string trigger) {
    triggers.push_back(std::move(trigger));
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

AnimatorControllerPtr AnimatorController::Of(Clip clip) {
    AnimatorController controller;
    controller.State("play", std::move(clip));
    return controller.Share();
}

AnimatorState& AnimatorController::State(std::string name, Clip clip) {
    // A deque keeps this reference valid while further states are added.
    return layers.back().states.emplace_back(std::move(name), std::move(clip));
}

AnimatorControllerPtr AnimatorController::Share() {
    for (Layer& layer : layers) {
        if (layer.states.empty()) layer.states.emplace_back("rest", Clip());
    }
    return std::make_shared<AnimatorController>(std::move(*this));
}

}  // namespace myriad
