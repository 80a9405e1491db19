/*
 * Components wait in `starting` until `RunStarts` starts them and joins them to the list of each
 * phase they have not declined; one that has started before joins at once. A component stores its
 * one-based place in each list, 0 meaning absent, so leaving just nulls that slot and needs no
 * search. `Run` and `RunFrames` walk by index, because a hook may append to the very list being
 * walked. `Compacted` closes the holes before a walk begins.
 */
#include "engine/core/scheduler.h"

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace myriad {

void Scheduler::Enlist(Component& component) {
    if (component.started) {
        Join(component);
    } else {
        starting.emplace_back(component);
    }
}

void Scheduler::Dismiss(Component& component) {
    for (std::size_t phase = 0; phase < lists.size(); ++phase) Leave(component, phase);
}

void Scheduler::Decline(Component& component, Phase phase) {
    // The bit keeps a later `Join` out of this phase, while `Leave` handles a component that has
    // joined already.
    component.declined |= 1 << static_cast<int>(phase);
    Leave(component, static_cast<std::size_t>(phase));
}

void Scheduler::RunStarts() {
    // A start may enable more components, which start in this same pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // The component may be gone or disabled by now, or queued twice, in which case `started`
        // stops the second entry.
        if (component == nullptr || component->started || !component->enabled) continue;
        component->started = true;
        Join(*component);
        component->OnStart();
    }
    starting.clear();
}

void Scheduler::Run(Phase phase) {
    static constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnSimulate,
                                       &Component::OnFrame,       &Component::OnAnimate,
                                       &Component::OnLayout,      &Component::OnBeforeDraw};
    const auto hook = kHooks[static_cast<std::size_t>(phase)];
    const std::vector<Component*>& members = Compacted(phase);
    // The count is taken before the first call, so a component that joins during the walk waits
    // for the next run.
    for (std::size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) (component->*hook)();
    }
}

void Scheduler::RunFrames() {
    const std::int64_t frame = Time::FrameCount();
    const std::vector<Component*>& members = Compacted(Phase::kFrame);
    std::size_t next = 0;
    for (RunStarts(); next < members.size(); RunStarts()) {
        while (next < members.size()) {
            Component* component = members[next++];
            // A component that leaves and rejoins during the walk stands in the list again;
            // `lastFrame` keeps it from a second call in the same frame.
            if (component != nullptr && std::exchange(component->lastFrame, frame) != frame)
                component->OnFrame();
        }
    }
}

void Scheduler::Tidy(Phase phase) {
    constexpr int kFramesBetween = 256;
    if (Time::FrameCount() % kFramesBetween == 0) Compacted(phase);
}

void Scheduler::Tell(Object& root, AppEvent event) {
    for (Component* component : root.FindAll<Component>()) {
        if (!component->enabled) continue;
        switch (event) {
            case AppEvent::kPause: component->OnAppPause(); break;
            case AppEvent::kResume: component->OnAppResume(); break;
            case AppEvent::kQuit: component->OnAppQuit(); break;
        }
    }
}

void Scheduler::Join(Component& component) {
    for (std::size_t phase = 0; phase < lists.size(); ++phase) {
        if ((component.declined >> phase & 1) != 0) continue;
        lists[phase].members.push_back(&component);
        component.places[phase] = static_cast<std::uint32_t>(lists[phase].members.size());
    }
}

void Scheduler::Leave(Component& component, std::size_t phase) {
    const std::uint32_t place = std::exchange(component.places[phase], 0);
    if (place == 0) return;
    lists[phase].members[place - 1] = nullptr;
    lists[phase].hasHoles = true;
}

std::vector<Component*>& Scheduler::Compacted(Phase phase) {
    const auto index = static_cast<std::size_t>(phase);
    List& list = lists[index];
    if (std::exchange(list.hasHoles, false)) {
        // The order is kept and the places are renumbered: {A, null, C} becomes {A, C}, and C's
        // place goes from 3 to 2.
        std::erase(list.members, nullptr);
        std::uint32_t place = 0;
        for (Component* member : list.members) member->places[index] = ++place;
    }
    return list.members;
}

}  // namespace myriad
