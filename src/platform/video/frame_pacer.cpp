#include "platform/video/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <time.h>

namespace myriad {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kPeriod = 1.0 / 60;

/// A clock that goes on while the machine sleeps, so that the turn after a sleep says how long it lasted.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

float FramePacer::Wait(int frames) {
    due += (frames - 1) * kPeriod;
    std::this_thread::sleep_for(Seconds(due - Now()));
    const double now = Now();
    const double passed = last == 0 ? kPeriod : now - last;
    last = now;
    due = std::max(due + kPeriod, now + kPeriod / 2);
    return static_cast<float>(passed);
}

}  // namespace myriad
