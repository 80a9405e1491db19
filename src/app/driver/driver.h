#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/driver/driver_error.h"
#include "app/driver/sight.h"

namespace myriad {

class OffscreenWindow;
class Bitmap;

/// Runs the real game without a window, on virtual time, with a finger that goes through the real hit test.
/// Points are on the canvas. What cannot be done throws `DriverError`. Destroying it is a kill: nothing is
/// saved.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    /// `prepare` runs when the tables are loaded and no scene is. The first frame follows.
    explicit Driver(const DriverOptions& options, const std::function<void(App&)>& prepare = {});
    ~Driver();

    /// One frame, after all work on real sockets has answered.
    void Frame();
    /// Lets real seconds pass. It ends early when the game quits by itself.
    void Wait(double seconds);
    /// One frame that lasts that long, as when the machine sleeps with the game open.
    void Sleep(double seconds);

    /// `target` is "#" and an object's name, or a control's text; see `AimAt`. One frame follows.
    void Tap(std::string_view target);
    void Tap(Vec2 point);
    /// Slides the finger in a third of a second and rests it before lifting, so that nothing is flung.
    void Drag(Vec2 from, Vec2 to);
    void Hold(Vec2 point, double seconds);
    /// Types into the field that was tapped last.
    void Type(std::string_view text);

    /// Its toasts are those shown since the last call.
    Sight See();
    /// The saved record tree as it stands, as JSON.
    std::string State() const;
    Bitmap Capture();
    void Shot(const std::string& pngFile);

    void Pause() { RunningEngine().Pause(); }
    void Resume() { RunningEngine().Resume(); }
    void Quit();
    bool HasQuit() const { return hasQuit; }

    App& GetApp() { return app; }
    /// What the game has asked the browser for, oldest first.
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

private:
    Engine& RunningEngine();
    void Press(Vec2 point);
    void Release(Vec2 point);

    int width;
    int height;
    std::vector<std::string> toasts;
    std::vector<std::string> openedUrls;
    bool hasQuit = false;
    App app;
    std::unique_ptr<OffscreenWindow> window;  ///< Made for the first picture.
};

}  // namespace myriad
