#pragma once

#include <array>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace myriad {

/// Plays one looping tune and any number of effects over it. It falls silent when it is disabled, and in a
/// game without an audio device it does nothing.
class AudioSource final : public Component {
public:
    /// Null when there is no clip at the resource path.
    static AudioClipPtr LoadClip(std::string_view path);

    /// Loops `clip` from its start in place of the tune before. Null only stops that one.
    void Play(const AudioClipPtr& clip);
    /// Plays `clip` once, over whatever sounds.
    void PlayOneShot(const AudioClipPtr& clip);

    /// Holds the tune where it is, until `UnPause` or the next `Play`.
    void Pause() { Change(settings.paused, true); }
    void UnPause() { Change(settings.paused, false); }
    void Stop();

    /// A muted tune goes on unheard.
    void SetMute(bool mute) { Change(settings.gain, mute ? 0.0f : 1.0f); }
    bool IsMute() const { return settings.gain == 0; }
    void SetPitch(float pitch) { Change(settings.pitch, pitch); }

private:
    void OnDisable() override { Stop(); }

    template <class T>
    void Change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        AdjustVoices();
    }
    void AdjustVoices();
    VoiceSettings EffectSettings() const { return {.gain = settings.gain, .pitch = settings.pitch}; }

    VoiceSettings settings;
    Voice tune = Voice::kNone;
    std::array<Voice, AudioDevice::kMaxEffects> effects{};  ///< The latest, as a ring.
    std::size_t effectsStarted = 0;
};

}  // namespace myriad
