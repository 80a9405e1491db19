#include "app/windowed_game.h"

#include <malloc.h>

#include "engine/core/time.h"
#include "platform/audio/open_al_device.h"

namespace myriad {
namespace {

/// Waking up costs many times what an undrawn frame does. So a minimised game plays its frames in bursts;
/// they are as short as ever, and the battle goes as it would on the screen.
constexpr int kMinimisedFramesPerTurn = 8;

/// Blocks of this size go back to the system when they are freed. Left to itself, the allocator raises the
/// size after the first decoded backdrop, and then keeps the memory of all later ones.
constexpr int kLargeBlockBytes = 256 * 1024;

}  // namespace

int FramesOfATurn(float seconds, int wanted) {
    return seconds / static_cast<float>(wanted) > Time::kLongestFrame ? 1 : wanted;
}

WindowedGame::WindowedGame(const AppOptions& options)
    : app(options), window("万象远航", options.assetsFolder + "/art/icon/myriad.png") {
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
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
                engine.Pause();
                break;
            case Window::Event::kResume:
                SuspendSpeakers(false);
                engine.Resume();
                break;
            case Window::Event::kQuit: engine.services.Quit(); break;
        }
    }
    const int played = FramesOfATurn(seconds, frames);
    for (int frame = 0; frame < played; ++frame) app.Frame(seconds / static_cast<float>(played));
    window.Draw(engine);
}

void WindowedGame::Play() {
    Engine& engine = app.GetEngine();
    while (!engine.services.IsQuitWanted()) Turn();
    engine.Quit();
}

}  // namespace myriad
