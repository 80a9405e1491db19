#include "sim/sitting.h"

#include <cmath>
#include <stdexcept>

#include "app/driver/aim.h"
#include "app/driver/driver_error.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

/// Real seconds. Half the game's frame rate: physics steps and clip events do not depend on it.
constexpr float kFrame = 1.0f / 30;
/// The time for one tap, and between two looks of the log.
constexpr double kMoment = 0.5;
constexpr double kLongestWait = 300;

}  // namespace

Sitting::Sitting(const SimOptions& options, PacingLog& log, const DriverOptions& start, double seconds)
    : options(options), log(log), driver(start), length(seconds) {
    // Neither changes a rule, and they would take most of the time.
    GameState().lockSave = true;
    GameState().dataSave.saveSetting.openEffect = false;
    while (!MainCanvasControl::isNetworkTime()) driver.Frame();
}

void Sitting::Wait(double seconds) {
    for (; seconds > 0; seconds -= kMoment) {
        for (long frames = std::lround(kMoment / kFrame); frames > 0; --frames) Frame();
        elapsed += kMoment;
        log.Observe(kMoment);
    }
}

void Sitting::Frame() {
    // The video stand-in reports from a thread, which must not decide the frame that hears it.
    driver.GetApp().GetEngine().mailbox.WaitForSenders();
    driver.GetApp().Frame(kFrame);
}

void Sitting::WaitUntil(const std::function<bool()>& done) {
    for (const double start = elapsed; !done(); Wait(kMoment)) {
        if (elapsed - start > kLongestWait) throw std::runtime_error("The game does not go on");
    }
}

bool Sitting::CanTap(std::string_view target) {
    try {
        AimAt(Root(), target);
        return true;
    } catch (const DriverError&) {
        return false;
    }
}

void Sitting::Tap(std::string_view target) {
    driver.Tap(target);
    SitThroughVideo();
}

bool Sitting::WatchVideo(const std::function<void()>& reward) {
    if (!options.watchesVideos || !MainCanvasControl::PlayAD(reward)) return false;
    SitThroughVideo();
    return true;
}

void Sitting::SitThroughVideo() {
    Wait(kMoment);
    WaitUntil([this] { return !CanTap("#video.leave"); });
    Wait(kMoment);
}

void Sitting::Quit() {
    GameState().lockSave = false;
    GameState().dataSave.saveSetting.openEffect = true;
    driver.Quit();
}

}  // namespace myriad
