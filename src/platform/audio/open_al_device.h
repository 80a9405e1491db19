#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio_device.h"

namespace myriad {

/// The system's sound device, or null when there is none. One at a time.
std::unique_ptr<AudioDevice> OpenSpeakers(const std::string& assetsFolder);
/// Suspended, the open device is silent and takes no processor time: its music waits, and new effects are
/// dropped.
void SuspendSpeakers(bool suspended);

/// The same mixer with its output in memory, and time that passes only as that output is read.
class LoopbackAudio {
public:
    static constexpr int kRate = 44100;  ///< Mono samples a second.

    /// Throws std::runtime_error when the mixer offers no loopback.
    explicit LoopbackAudio(const std::string& assetsFolder);
    ~LoopbackAudio();

    AudioDevice& Device();
    void Render(std::span<float> samples);

private:
    std::unique_ptr<class OpenAlDevice> device;
};

}  // namespace myriad
