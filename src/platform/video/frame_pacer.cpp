#include "platform/video/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace myriad {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double kPeriod = 1.0 / 60;

double Now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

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
