/*
 * Supplies Unix milliseconds from the registered clock, or straight from the machine while there
 * is none.
 */
#include "foundation/time/device_clock.h"

#include <chrono>
#include <cmath>

#include "engine/core/time.h"

namespace myriad {
namespace {

std::int64_t MachineMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::int64_t DeviceClock::UnixMilliseconds() {
    return Instance() ? Instance()->Now() : MachineMilliseconds();
}

std::int64_t SystemDeviceClock::Now() const { return MachineMilliseconds(); }

// ClockNow counts in seconds, so a reading of 1.5 gives start + 1500.
std::int64_t VirtualDeviceClock::Now() const { return start + std::llround(Time::ClockNow() * 1000); }

}  // namespace myriad
