#pragma once

#include "engine/core/app_services.h"
#include "engine/core/mailbox.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/gfx/screen.h"
#include "engine/ui/input.h"

namespace myriad {

class Painter;

/// One running game's engine. Each member is reached from elsewhere through its own `Instance()`.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1) : random(seed) {}
    /// Destroys every object. An owner whose other members the components use calls `scenes.DestroyAll()`
    /// while those still exist.
    ~Engine() { scenes.DestroyAll(); }

    /// Everything of a frame but the drawing, which a run without a window leaves out.
    void Frame(float realSeconds);
    void Draw(Painter& painter);

    void Pause() { Scheduler::Tell(scenes.Root(), Scheduler::AppEvent::kPause); }
    void Resume() { Scheduler::Tell(scenes.Root(), Scheduler::AppEvent::kResume); }
    /// Tells the components that the program is about to end.
    void Quit() { Scheduler::Tell(scenes.Root(), Scheduler::AppEvent::kQuit); }

    Time time;
    RandomSources random;
    AppServices services;
    Mailbox mailbox;
    Screen screen;
    Input input;
    SceneTree scenes;

private:
    Scheduler scheduler;
};

}  // namespace myriad
