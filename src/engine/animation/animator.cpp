/*
 * Plays a controller's states on separate layers that share one set of parameters. Setting a
 * parameter, firing a trigger or reaching a clip's end enters a state; OnAnimate then moves each
 * layer's time on, fires events and shows or hides objects. OnBeforeDraw only mixes poses from the
 * times reached. Event handlers may change the state, the speed or the enabled flag in the middle
 * of a step, so the stepping code reads these again after each stop.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace myriad {
namespace {

/// A speed worked out by dividing by zero must not hang the frame.
constexpr float kFastest = 1000;
/// States of no length that lead to each other are left to go on in the next frame.
constexpr int kMostInstantStops = 64;

template <class Pairs>
auto FindNamed(Pairs& pairs, std::string_view name) {
    return std::ranges::find_if(pairs, [name](const auto& pair) { return pair.first == name; });
}

/// Calls a copy, since a handler may replace itself.
template <class Handler, class Argument>
void Call(Handler handler, const Argument& argument) {
    if (handler) handler(argument);
}

}  // namespace

Animator::Animator(AnimatorControllerPtr controller) : controller(std::move(controller)) {
    // The parameter has been moved from, hence the member. Without a controller there are no
    // layers, and the loops over them do nothing.
    if (this->controller) layers.resize(this->controller->layers.size());
    Reset();
}

Animator::Animator(Clip clip) : Animator(AnimatorController::Of(std::move(clip))) {}

// The first match in the controller's order wins. Layers keep pointers to these states, which stay
// valid because the animator shares ownership of the controller.
template <class Predicate>
bool Animator::EnterFirst(std::size_t index, Predicate wanted) {
    const auto& states = controller->layers[index].states;
    const auto found = std::ranges::find_if(states, wanted);
    if (found != states.end()) Enter(index, *found);
    return found != states.end();
}

void Animator::SetInteger(std::string_view name, int value) {
    auto entry = FindNamed(parameters, name);
    if (entry == parameters.end()) entry = parameters.emplace(entry, name, 0);
    // A new name starts at 0, so setting it to 0 is no change. Setting a value again does not
    // restart a state.
    if (std::exchange(entry->second, value) == value) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EnterFirst(i, [&](const AnimatorState& state) { return Opens(state, name); });
    }
}

int Animator::GetInteger(std::string_view name) const {
    const auto entry = FindNamed(parameters, name);
    return entry == parameters.end() ? 0 : entry->second;
}

// Triggers are not stored: one that no state waits for is lost.
void Animator::SetTrigger(std::string_view name) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EnterFirst(
            i, [name](const AnimatorState& state) { return std::ranges::count(state.triggers, name) > 0; });
    }
}

void Animator::Play(std::string_view state, int layer) {
    if (layer < 0 || layer >= std::ssize(layers)) return;
    EnterFirst(layer, [state](const AnimatorState& candidate) { return candidate.name == state; });
}

std::string_view Animator::StateName(int layer) const {
    if (layer < 0 || layer >= std::ssize(layers)) return {};
    return layers[layer].current.state->name;
}

void Animator::On(std::string name, std::function<void(int)> handler) {
    std::erase_if(handlers, [&](const auto& entry) { return entry.first == name; });
    handlers.emplace_back(std::move(name), std::move(handler));
}

void Animator::OnDisable() {
    if (!keepsStateWhenDisabled) Reset();
}

void Animator::Reset() {
    // Cleared before the search, so that the first state is chosen with all parameters reading 0.
    // If none opens, the layer's first state is taken; each layer therefore needs at least one.
    parameters.clear();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        if (!EnterFirst(i, [this](const AnimatorState& state) { return Opens(state, {}); })) {
            Enter(i, controller->layers[i].states.front());
        }
        layers[i].fadeLeft = 0;
    }
}

/// Whether a way into `state` holds that depends on the parameter `changed`; with no name, any way.
bool Animator::Opens(const AnimatorState& state, std::string_view changed) const {
    // A way holds when all its conditions do. One that asks for x = 1 and y = 0 opens when x
    // becomes 1 and y was never set, but not when an unrelated z changes. A way without conditions
    // opens only on Reset.
    return std::ranges::any_of(state.ways, [&](const auto& conditions) {
        bool concerned = changed.empty();
        for (const auto& [parameter, value] : conditions) {
            if (GetInteger(parameter) != value) return false;
            concerned = concerned || parameter == changed;
        }
        return concerned;
    });
}

void Animator::Enter(std::size_t index, const AnimatorState& state) {
    Layer& layer = layers[index];
    // A state that was only passed through never showed, so the one before it goes on fading.
    if (layer.current.time > 0 || layer.finished) {
        std::swap(layer.fading, layer.current);
        layer.fadeLeft = controller->layers[index].blendSeconds;
    }
    layer.current.state = &state;
    layer.current.time = 0;
    // The targets belong to the old clip's tracks and must be found again for the new one.
    layer.current.targets.clear();
    layer.nextCue = 0;
    layer.finished = false;
    // Objects the old clip switched go back to how they were found. The list is emptied first,
    // because SetShown may run hooks that enter another state.
    for (const Switched& switched : std::exchange(layer.switched, {})) {
        if (switched.target) switched.target->SetShown(switched.wasShown);
    }
}

void Animator::OnAnimate() {
    const float seconds = usesRealTime ? Time::RealDelta() : Time::Delta();
    for (std::size_t i = 0; i < layers.size() && IsEnabled(); ++i) {
        Layer& layer = layers[i];
        // A speed below 1 does not slow the fade, while speed 2 halves it. Finished layers still
        // fade.
        layer.fadeLeft = std::max(layer.fadeLeft - seconds * std::max(1.0f, speed), 0.0f);
        if (layer.finished) continue;
        Advance(i, seconds);
        if (IsEnabled()) ApplySwitches(layer);
    }
}

/// Goes from stop to stop, each an event or the clip's end, because a handler may change state or speed.
void Animator::Advance(std::size_t index, double seconds) {
    Layer& layer = layers[index];
    // With a 1 second clip that loops, an event at 0.4, time 0.3, speed 2 and a step of 0.5: the
    // event takes 0.05, the end another 0.3, and the last 0.15 bring the new round to 0.3.
    for (int instantStops = 0; speed > 0 && !layer.finished && instantStops < kMostInstantStops;) {
        const Clip& clip = layer.current.state->clip;
        const double rate = std::min(speed, kFastest);
        const bool atCue = layer.nextCue < clip.cues.size();
        // Events come before the end, so one placed exactly at the clip's duration still fires.
        // The cues must be sorted by time.
        const double stop = atCue ? clip.cues[layer.nextCue].time : clip.duration;
        const double needed = (stop - layer.current.time) / rate;
        if (needed > seconds) {
            layer.current.time += seconds * rate;
            return;
        }
        // Only stops in a row that take no time are counted, so a long step through a short loop
        // is not cut off.
        instantStops = needed > 0 ? 0 : instantStops + 1;
        seconds -= needed;
        layer.current.time = stop;
        if (atCue) {
            FireDueCues(layer);
        } else {
            EndClip(index);
        }
        if (!IsEnabled()) return;
    }
}

void Animator::FireDueCues(Layer& layer) {
    const auto& cues = layer.current.state->clip.cues;
    const std::size_t first = layer.nextCue;
    std::size_t end = first;
    while (end < cues.size() && cues[end].time == cues[first].time) ++end;
    // Moved on before the handlers run: a handler that enters a state sets nextCue to 0, and that
    // must not be overwritten. The other events of the same moment still fire.
    layer.nextCue = end;

    for (std::size_t i = first; i < end; ++i) {
        const Clip::Cue& cue = cues[i];
        if (cue.isSound) {
            Call(onSound, cue.name);
        } else if (cue.name.empty()) {
            Call(onEvent, cue.code);
        } else if (const auto handler = FindNamed(handlers, cue.name); handler != handlers.end()) {
            Call(handler->second, cue.code);
        }
    }
}

void Animator::EndClip(std::size_t index) {
    Layer& layer = layers[index];
    const AnimatorState& state = *layer.current.state;
    if (!state.next.empty()) {
        // A following state goes before looping. If the layer has none of that name, the clip
        // loops or finishes as usual.
        if (EnterFirst(index, [&](const AnimatorState& other) { return other.name == state.next; })) return;
    }
    if (state.clip.loops) {
        layer.current.time = 0;
        layer.nextCue = 0;
    } else {
        layer.finished = true;
    }
}

void Animator::ApplySwitches(Layer& layer) {
    const auto& switches = layer.current.state->clip.switches;
    // All targets are recorded before any is switched, so wasShown is the state from before the
    // clip. Missing targets keep an empty entry, which keeps both lists in step.
    while (layer.switched.size() < switches.size()) {
        Object* target = Owner().Find(switches[layer.switched.size()].target);
        layer.switched.push_back({target, target != nullptr && target->IsShown()});
    }
    // Showing runs hooks; one that changes the state empties the list and so ends the walk.
    for (std::size_t i = 0; i < layer.switched.size(); ++i) {
        // The last key reached wins: with shown at 0.2 and hidden at 0.5, time 0.3 shows the
        // object. Before the first key it stays as it was found.
        bool shown = layer.switched[i].wasShown;
        for (const Keyframe<bool>& key : switches[i].keys) {
            if (key.time <= layer.current.time) shown = key.value;
        }
        if (Object* target = layer.switched[i].target.Get()) target->SetShown(shown);
    }
}

void Animator::OnBeforeDraw() {
    // A second call in the same frame must not mix the poses in again.
    if (std::exchange(posedFrame, Time::FrameCount()) == Time::FrameCount()) return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Layer& layer = layers[i];
        // fadeLeft is above 0 only if blendSeconds was, so this never divides by zero. With 0.05
        // left of 0.2, the old state weighs 0.25 and the new one 0.75.
        const float old = layer.fadeLeft > 0 ? layer.fadeLeft / controller->layers[i].blendSeconds : 0;
        if (old > 0) ApplyPose(layer.fading, old);
        ApplyPose(layer.current, 1 - old);
    }
}

void Animator::ApplyPose(Playhead& playhead, float weight) {
    const auto& tracks = playhead.state->clip.tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        // Targets are looked up once per entered state, and a missing one is remembered as empty.
        if (i == playhead.targets.size()) playhead.targets.emplace_back(FindTarget(tracks[i].target));
        Object* target = playhead.targets[i].Get();
        if (target == nullptr) continue;
        // The first track to reach an object in a frame clears its pose; later tracks and layers
        // add to it.
        if (target->pose.frame != posedFrame) target->pose = {.frame = posedFrame};
        tracks[i].Apply(static_cast<float>(playhead.time), weight, target->pose);
    }
}

Object* Animator::FindTarget(const std::string& name) const {
    return name.empty() ? &Owner() : Owner().Find(name);
}

}  // namespace myriad
