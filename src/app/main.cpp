#include "app/app.h"
#include "app/command_line.h"
#include "platform/video/window.h"

namespace myriad {
namespace {

int Play(const AppOptions& options) {
    App app(options);
    Engine& engine = app.GetEngine();
    Window window("万象远航");
    engine.services.browser = Window::OpenInBrowser;
    app.OpenSound();
    app.Start();

    while (!engine.services.IsQuitWanted()) {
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
    engine.Quit();
    return 0;
}

}  // namespace
}  // namespace myriad

int main(int argc, char** argv) { return myriad::RunWithGameOptions(argc, argv, myriad::Play); }
