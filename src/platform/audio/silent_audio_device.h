#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/audio/audio_device.h"

namespace myriad {

/// Plays nothing, but knows what would be heard. Headless runs use it, and machines without a sound device.
class SilentAudioDevice final : public AudioDevice {
public:
    struct Sound {
        std::string path;
        VoiceSettings settings;
    };

    using AudioDevice::AudioDevice;

    Voice PlayEffect(const AudioClip& clip, const VoiceSettings& settings) override;
    Voice PlayMusic(const AudioClip& clip, const VoiceSettings& settings) override;
    void Adjust(Voice voice, const VoiceSettings& settings) override;
    void Stop(Voice voice) override { music.erase(voice); }
    void Update() override {}

    /// The latest effects started since the last call, oldest first.
    std::deque<Sound> TakeEffects();
    /// The paths of the music that is neither paused nor muted, joined by "+"; empty for silence.
    std::string AudibleMusic() const;

private:
    std::deque<Sound> effects;
    std::map<Voice, Sound> music;
    std::uint64_t musicStarted = 0;
};

}  // namespace myriad
