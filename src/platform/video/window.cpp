/*
 * Opens the game's window, feeds its events to the engine and shows the engine's frames. `Poll`
 * first refits the screen and both viewports, then translates events with them; `Draw` uses the
 * pixel viewport that `Poll` left behind, so a poll must come before the first drawing. The
 * minimised flag follows window events and stops drawing. A signal handler shares one flag with
 * `Poll`, which reports it as a request to quit.
 */
#include "platform/video/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <utility>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/gfx/painter.h"
#include "platform/video/sdl_input.h"
#include "platform/video/sdl_renderer.h"
#include "platform/video/sdl_support.h"

namespace myriad {
namespace {

/// Of the desktop's free height; the rest is left for the title bar.
constexpr float kOpeningShare = 0.9f;
// The least size is 9 by 16 as well: 30 times each.
constexpr int kLeastWidth = 270;
constexpr int kLeastHeight = 480;
/// The desktop's launcher entry names this class, so that the task bar puts the window under its icon.
constexpr char kWindowClass[] = "myriad";

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER overrides this choice.
void ChooseVideoDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the names in order, so with both displays present Wayland is used only if X11
    // fails.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
}

SDL_Window* OpenWindow(const std::string& title) {
    // Stands when the desktop's bounds cannot be read.
    float height = Screen::kLeastHeight;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        height = std::max(kOpeningShare * static_cast<float>(desktop.h), static_cast<float>(kLeastHeight));
    }
    // Whole multiples of 9 by 16 leave no sliver of a side bar.
    const int step = static_cast<int>(height) / 16;
    // With 1000 free the height is 900, the step 56, and the window 504 by 896.
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 9 * step, 16 * step,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) ThrowSdlError("cannot open the window");
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    return window;
}

/// Without the picture the window keeps the desktop's own icon.
void ShowIcon(SDL_Window* window, const std::string& file) {
    const SdlPointer<SDL_Surface> icon = ReadPngSurface(file);
    if (icon) {
        SDL_SetWindowIcon(window, icon.get());
    } else {
        // SDL's reason can contain the file name too, so both are escaped before they reach the
        // log.
        LogError("Cannot read the window's icon {}: {}", EscapeControls(file),
                 EscapeControls(SDL_GetError()));
    }
}

/// Set when the terminal that started the game has closed. SDL turns SIGINT and SIGTERM into its quit event
/// itself, but not SIGHUP.
volatile std::sig_atomic_t hungUp = 0;

}  // namespace

// The driver, the hints and the window class must be settled before SDL_Init, which starts the
// video driver.
Window::Video::Video() {
    ChooseVideoDriver();
    // `InputEventOf` knows only mouse events, so touches have to arrive as such.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL reads the class from its environment variable only. A player's own choice stays.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWindowClass, 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("no display");
    // SDL may start text input together with the video. `FollowTextEntry` assumes that it is off
    // until a text field appears.
    SDL_StopTextInput();
    struct sigaction hangUp {};
    // Little is allowed inside a signal handler, so it only sets the flag that `Poll` reads.
    hangUp.sa_handler = [](int) { hungUp = 1; };
    sigaction(SIGHUP, &hangUp, &beforeHangUp);
}

Window::Video::~Video() {
    sigaction(SIGHUP, &beforeHangUp, nullptr);
    SDL_Quit();
}

// The members are built in the order of their declaration: video, window, renderer, painter. Each
// needs the one before it, and destruction runs the other way, so SDL_Quit comes last.
Window::Window(const std::string& title, const std::string& iconFile)
    : window(OpenWindow(title)),
      renderer(
          std::make_unique<SdlRenderer>(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC))),
      painter(std::make_unique<Painter>(*renderer)) {
    ShowIcon(window.get(), iconFile);
}

// Defined here because the smart pointers need the full types of the renderer and the painter to
// delete them.
Window::~Window() = default;

std::vector<Window::Event> Window::Poll(Engine& engine) {
    // Lets SDL take in pending resizes before the sizes are read, so that the events below are
    // placed by the current viewport.
    SDL_PumpEvents();
    FitScreen(engine);
    FollowTextEntry(engine.input.TextEntryArea());

    std::vector<Event> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The same event is offered to both translations. A lost focus concerns the widgets, while
        // minimising concerns the caller.
        if (auto input = InputEventOf(event, pointView)) engine.input.Push(std::move(*input));
        if (const auto appEvent = AppEventOf(event)) events.push_back(*appEvent);
    }
    // The flag is not cleared, so each later call reports the quit again.
    if (hungUp) events.push_back(Event::kQuit);
    return events;
}

void Window::Draw(Engine& engine) {
    if (minimised) return;
    painter->BeginFrame(pixelView);
    engine.Draw(*painter);
    renderer->Draw(painter->Frame());
    SDL_RenderPresent(renderer->Handle());
}

bool Window::OpenInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

void Window::FitScreen(Engine& engine) {
    PixelSize pixels;
    PixelSize points;
    SDL_GetRendererOutputSize(renderer->Handle(), &pixels.width, &pixels.height);
    SDL_GetWindowSize(window.get(), &points.width, &points.height);
    // A window without an area keeps its last viewports.
    if (std::min({pixels.width, pixels.height, points.width, points.height}) <= 0) return;

    // The screen is fitted first because both viewports are computed from its new size. On a dense
    // display 1080 pixels may be 540 points; drawing uses the former, the mouse the latter.
    engine.screen.FitTo(Vec2(pixels.width, pixels.height));
    pixelView = Viewport::Fit(engine.screen.Size(), pixels);
    pointView = Viewport::Fit(engine.screen.Size(), points);
}

void Window::FollowTextEntry(const std::optional<Rect>& area) {
    // Called on every poll, but SDL hears only of changes.
    if (area == textEntry) return;
    if (area) {
        const glm::ivec2 corner(pointView.FromCanvas(area->Min()));
        const glm::ivec2 size(area->Size() * pointView.scale);
        const SDL_Rect candidatesBeside{corner.x, corner.y, size.x, size.y};
        // Tells the input method where the text field is, in window units, so that its list of
        // candidates can appear beside it.
        SDL_SetTextInputRect(&candidatesBeside);
        // Moving from one field straight to another only moves the rectangle; text input is
        // already on.
        if (!textEntry) SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    textEntry = area;
}

std::optional<Window::Event> Window::AppEventOf(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Event::kQuit;
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            // The exchange reports a pause only on the change, so a repeated event yields nothing.
            if (!std::exchange(minimised, true)) return Event::kPause;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Several of these events may follow one restore, and the first takes the flag down.
            // When the window first opens the flag is already down, so no resume is reported
            // without a pause.
            if (std::exchange(minimised, false)) return Event::kResume;
            break;
    }
    return std::nullopt;
}

}  // namespace myriad
