#pragma once

#include <cstdint>

#include "engine/core/singleton.h"

namespace myriad {

/// The computer's own clock. Its owner may set it anywhere, so it never pays by itself; it only bounds what a
/// lone time server may pay. The program owns one of its kinds.
class DeviceClock : public Singleton<DeviceClock> {
public:
    virtual ~DeviceClock() = default;

    /// Milliseconds since 1970 UTC as the computer says; the machine's own while there is no instance.
    static std::int64_t UnixMilliseconds();

protected:
    DeviceClock() { BecomeInstance(); }

private:
    virtual std::int64_t Now() const = 0;
};

/// The machine's clock.
class SystemDeviceClock final : public DeviceClock {
private:
    std::int64_t Now() const override;
};

/// For runs on virtual time: starts where it is told and moves on with the frames, a sleep included.
class VirtualDeviceClock final : public DeviceClock {
public:
    explicit VirtualDeviceClock(std::int64_t startUnixMilliseconds) : start(startUnixMilliseconds) {}

private:
    std::int64_t Now() const override;

    std::int64_t start;
};

}  // namespace myriad
