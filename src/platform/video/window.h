#pragma once

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/viewport.h"
#include "platform/video/frame_pacer.h"
#include "platform/video/sdl_pointer.h"

union SDL_Event;

namespace myriad {

class Engine;
class Painter;
class SdlRenderer;

/// The game's portrait window. One turn of the main loop is `WaitForFrames`, `Poll`, the engine's frame,
/// then `Draw`.
class Window {
public:
    enum class Event {
        kPause,   ///< Minimised.
        kResume,  ///< Restored.
        kQuit,    ///< Closed, SIGINT, SIGTERM or SIGHUP.
    };

    /// Throws `std::runtime_error` with a line for the player when there is no display. `iconFile` is a PNG.
    Window(const std::string& title, const std::string& iconFile);
    ~Window();

    /// Sleeps until so many of 60 frames a second are due. Returns the real seconds since the last call.
    float WaitForFrames(int frames) { return pacer.Wait(frames); }
    /// Fits the engine's screen to the window, hands it the player's input, and returns what else happened.
    std::vector<Event> Poll(Engine& engine);
    /// Does nothing while the window is minimised.
    void Draw(Engine& engine);
    bool IsMinimised() const { return minimised; }

    static bool OpenInBrowser(const std::string& url);

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();

        struct sigaction beforeHangUp {};
    };

    void FitScreen(Engine& engine);
    void FollowTextEntry(const std::optional<Rect>& area);
    std::optional<Event> AppEventOf(const SDL_Event& event);

    Video video;
    SdlPointer<SDL_Window> window;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<Painter> painter;
    FramePacer pacer;
    Viewport pixelView;  ///< The canvas among the pixels that are drawn.
    Viewport pointView;  ///< The canvas in the units of the mouse, which are larger on a dense screen.
    std::optional<Rect> textEntry;
    bool minimised = false;
};

}  // namespace myriad
