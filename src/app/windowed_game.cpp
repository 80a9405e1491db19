#include "app/windowed_game.h"

#include "platform/audio/open_al_device.h"

namespace myriad {
namespace {

/// Waking up costs many times what an undrawn frame does. So a minimised game plays its frames in bursts;
/// they are as short as ever, and the battle goes as it would on the screen.
constexpr int kMinimisedFramesPerTurn = 8;

}  // namespace

WindowedGame::WindowedGame(const AppOptions& options) : app(options) {
    app.GetEngine().services.browser = Window::OpenInBrowser;
    app.OpenSound();
    app.Start();
}

void WindowedGame::Turn() {
    Engine& engine = app.GetEngine();
    const int frames = window.IsMinimised() ? kMinimisedFramesPerTurn : 1;
    const float seconds = window.WaitForFrames(frames);
    for (const Window::Event event : window.Poll(engine)) {
        switch (event) {
            case Window::Event::kPause:
 SuspendSpeakers(true);
 engine.Pause(); break;
            case Window::Event::kResume:
 SuspendSpeakers(false);
 engine.Resume(); break;
            case Window::Event::kQuit: engine.services.Quit(); break;
        }
    }
    for (int frame = 0; frame < frames; ++frame) app.Frame(seconds / static_cast<float>(frames));
    window.Draw(engine);
}

void WindowedGame::Play() {
    Engine& engine = app.GetEngine();
    while (!engine.services.IsQuitWanted()) Turn();
    engine.Quit();
}

}  // namespace myriad
