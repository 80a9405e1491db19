#include "platform/audio/sound_file.h"

#include <algorithm>

#include "engine/core/log.h"

namespace myriad {

SoundFile::SoundFile(const std::string& file) : handle(sf_open(file.c_str(), SFM_READ, &info), sf_close) {
    if (!handle) {
        LogError("Cannot read the sound {}: {}", file, sf_strerror(nullptr));
    } else if (info.channels > 2) {
        LogError("The sound {} is neither mono nor stereo", file);
        handle.reset();
    }
}

std::span<const std::int16_t> SoundFile::Read(int frames) {
    if (!handle) return {};
    // Lossy coding can overshoot full scale, where the library's own conversion would wrap round and click.
    decoded.resize(static_cast<std::size_t>(frames) * info.channels);
    samples.resize(sf_readf_float(handle.get(), decoded.data(), frames) * info.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(std::clamp(decoded[i], -1.0f, 1.0f) * INT16_MAX);
    }
    return samples;
}

void SoundFile::Rewind() {
    if (handle) sf_seek(handle.get(), 0, SEEK_SET);
}

}  // namespace myriad
