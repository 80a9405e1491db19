#include "platform/audio/sound_file.h"

#include <algorithm>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "engine/core/plain_file.h"

namespace myriad {

namespace {

/// Far more than a minute of music at its best quality.
constexpr std::size_t kMostBytes = 64 << 20;

/// A name that leads to no plain file is not opened, since a pipe would hold the game up.
SNDFILE* Open(const std::string& file, SF_INFO& info) {
    try {
        SNDFILE* opened = sf_open_fd(OpenPlainFile(file, kMostBytes).Release(), SFM_READ, &info, SF_TRUE);
        if (!opened) LogError("Cannot read the sound {}: {}", EscapeControls(file), sf_strerror(nullptr));
        return opened;
    } catch (const std::system_error& error) {
        LogError("Cannot read the sound {}: {}", EscapeControls(file), EscapeControls(error.what()));
        return nullptr;
    }
}

}  // namespace

SoundFile::SoundFile(const std::string& file) : handle(Open(file, info), sf_close) {
    if (handle && info.channels > 2) {
        LogError("The sound {} is neither mono nor stereo", EscapeControls(file));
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
