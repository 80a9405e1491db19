#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace myriad {

/// Decodes a mono or stereo sound file from start to end.
class SoundFile {
public:
    /// A file that cannot be played is logged and reads as empty.
    explicit SoundFile(const std::string& file);

    bool IsOpen() const { return handle != nullptr; }
    int Channels() const { return info.channels; }
    int Rate() const { return info.samplerate; }  ///< Frames a second.

    /// The next `frames` frames, channels interleaved; fewer at the end. Valid until the next call.
    std::span<const std::int16_t> Read(int frames);
    void Rewind();

private:
    SF_INFO info{};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> handle;
    std::vector<float> decoded;
    std::vector<std::int16_t> samples;
};

}  // namespace myriad
