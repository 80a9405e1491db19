#include "app/windowed_game.h"

namespace myriad {

WindowedGame::WindowedGame(const AppOptions& options) : app(options) {
    app.GetEngine().services.browser = Window::OpenInBrowser;
    app.OpenSound();
    app.Start();
}

void WindowedGame::Turn() {
    Engine& engine = app.GetEngine();
    const float seconds = window.WaitForFrame();
    for (const Window::Event event : window.Poll(engine)) {
        switch (event) {
            case Window::Event::kPause: engine.Pause(); break;
            case Window::Event::kResume: engine.Resume(); break;
            case Window::Event::kQuit: engine.services.Quit(); break;
        }
    }
    app.Frame(seconds);
    window.Draw(engine);
}

void WindowedGame::Play() {
    Engine& engine = app.GetEngine();
    while (!engine.services.IsQuitWanted()) Turn();
    engine.Quit();
}

}  // namespace myriad
