/*
 * Plays the game from code by pushing input events and running frames of a sixtieth of a second.
 * Gestures are built from `Press`, `Release` and `Frame`, and `RunningEngine` refuses them once
 * the game has quit. Looking stays possible after that: `See`, `State` and `Capture` do not go
 * through that check. Toasts and opened addresses arrive through callbacks and are kept in lists.
 */
#include "app/driver/driver.h"

#include <cmath>

#include "app/driver/aim.h"
#include "platform/video/offscreen_window.h"
#include "platform/video/png_file.h"
#include "scenes/gallery/gallery_scene.h"
#include "state/global_role.h"

namespace myriad {
namespace {

std::int64_t FramesIn(double seconds) {
    constexpr double kLongestWait = 366 * 24 * 3600;
    // Written as a negation so that NaN is refused too, since every comparison with it is false.
    if (!(seconds >= 0 && seconds <= kLongestWait))
        throw DriverError("a time must be from 0 seconds to a year");
    // Rounds to whole frames: 0.25 seconds are 15 frames, and 0.001 seconds are none.
    return std::llround(seconds * Driver::kFramesPerSecond);
}

}  // namespace

Driver::Driver(const DriverOptions& options, const std::function<void(App&)>& prepare)
    : width(options.width), height(options.height), app(options.app) {
    Engine& engine = app.GetEngine();
    engine.screen.FitTo({width, height});
    // The callbacks write to members declared ahead of `app`, which therefore outlive the engine
    // that calls them.
    engine.services.listener = [this](const std::string& toast) { toasts.push_back(toast); };
    engine.services.browser = [this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    };
    // Registered before `Start`, which throws for a scene it does not know.
    engine.scenes.Register(std::string(kGalleryScene), GalleryScene);
    if (prepare) prepare(app);
    app.Start();
    Frame();
}

// Defined here because the header only declares `OffscreenWindow`, and the `unique_ptr` needs the
// whole type to delete it.
Driver::~Driver() = default;

Engine& Driver::RunningEngine() {
    if (hasQuit) throw DriverError("the game has quit");
    return app.GetEngine();
}

void Driver::Frame() {
    Engine& engine = RunningEngine();
    engine.mailbox.WaitForSenders();
    app.Frame(1.0f / kFramesPerSecond);
    if (engine.services.IsQuitWanted()) Quit();
}

void Driver::Sleep(double seconds) {
    // Called only for its range check; the result is not needed, as the whole time passes in one
    // frame.
    FramesIn(seconds);
    Engine& engine = RunningEngine();
    engine.mailbox.WaitForSenders();
    app.Frame(static_cast<float>(seconds));
    if (engine.services.IsQuitWanted()) Quit();
}

void Driver::Wait(double seconds) {
    // Throws for a game that had already quit, where the loop alone would end in silence.
    RunningEngine();
    for (std::int64_t left = FramesIn(seconds); left > 0 && !hasQuit; --left) Frame();
}

void Driver::Press(Vec2 point) {
    Engine& engine = RunningEngine();
    if (!engine.screen.Area().Contains(point)) throw DriverError("the point is off the screen");
    // Only queues the event. A tap's press and release therefore reach the game within the same
    // frame.
    engine.input.Push({.kind = InputEvent::Kind::kPress, .position = point});
}

void Driver::Release(Vec2 point) {
    RunningEngine().input.Push({.kind = InputEvent::Kind::kRelease, .position = point});
    Frame();
}

void Driver::Tap(std::string_view target) { Tap(AimAt(RunningEngine().scenes.Root(), target)); }

void Driver::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    // Makes 20 moves, one a frame. From x 100 to 300 the first goes to 110, and the last lands
    // exactly on `to`.
    constexpr int kMoves = kFramesPerSecond / 3;
    constexpr double kRestSeconds = 0.25;
    Press(from);
    for (int move = 1; move <= kMoves; ++move) {
        const Vec2 point = from + (to - from) * (static_cast<float>(move) / kMoves);
        RunningEngine().input.Push({.kind = InputEvent::Kind::kMove, .position = point});
        Frame();
    }
    Wait(kRestSeconds);
    Release(to);
}

void Driver::Hold(Vec2 point, double seconds) {
    // Worked out before the press, so that a bad duration does not leave the finger down.
    const std::int64_t frames = FramesIn(seconds);
    Press(point);
    for (std::int64_t frame = 0; frame < frames; ++frame) Frame();
    Release(point);
}

void Driver::Type(std::string_view text) {
    Input& input = RunningEngine().input;
    if (input.Focus() == nullptr) throw DriverError("no field has the keyboard");
    input.Push({.kind = InputEvent::Kind::kText, .text = std::string(text)});
    Frame();
}

Sight Driver::See() {
    Sight sight = Sight::Of(app.GetEngine().scenes.Root());
    // Empties the list as it is read, so a toast is reported once.
    sight.toasts = std::exchange(toasts, {});
    return sight;
}

std::string Driver::State() const { return GameState().Snapshot().ToJson(); }

Bitmap Driver::Capture() {
    if (!window) window = std::make_unique<OffscreenWindow>(PixelSize{width, height});
    return window->Capture(app.GetEngine());
}

void Driver::Shot(const std::string& pngFile) { WritePng(Capture(), pngFile); }

void Driver::Quit() {
    RunningEngine().Quit();
    hasQuit = true;
}

}  // namespace myriad
