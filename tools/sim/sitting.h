#pragma once

#include <functional>
#include <string_view>

#include "app/driver/driver.h"
#include "sim/pacing.h"
#include "sim/sim_options.h"

namespace myriad {

/// One start of the game, as the player has it in hand. Time passes only in `Wait` and in what calls it.
class Sitting {
public:
    Sitting(const SimOptions& options, PacingLog& log, const DriverOptions& start, double seconds);

    const SimOptions& options;
    PacingLog& log;

    /// In real seconds.
    double Elapsed() const { return elapsed; }
    double Left() const { return length - elapsed; }
    void Wait(double seconds);
    /// Throws when that takes minutes, which means that the game is stuck.
    void WaitUntil(const std::function<bool()>& done);

    bool CanTap(std::string_view target);
    /// Taps as `Driver::Tap` does, and sits through the video that this may start.
    void Tap(std::string_view target);
    /// False when the player watches none, or none can play.
    bool WatchVideo(const std::function<void()>& reward);

    Object& Root() { return driver.GetApp().GetEngine().scenes.Root(); }
    /// Saves and closes the game.
    void Quit();

private:
    void Frame();
    void SitThroughVideo();

    Driver driver;
    double length;
    double elapsed = 0;
};

}  // namespace myriad
