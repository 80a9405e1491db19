/*
 * Plays one tune and a ring of effects through the audio device, keeping their voices so that
 * later changes of settings, or a stop, can reach them. Each call looks the device up again and
 * does nothing without one.
 */
#include "engine/audio/audio_source.h"

#include <utility>

namespace myriad {

AudioClipPtr AudioSource::LoadClip(std::string_view path) {
    const AudioDevice* device = AudioDevice::Instance();
    return device != nullptr ? device->Load(path) : nullptr;
}

void AudioSource::Play(const AudioClipPtr& clip) {
    AudioDevice* device = AudioDevice::Instance();
    if (device == nullptr) return;
    device->Stop(std::exchange(tune, Voice::kNone));
    // A pause belongs to the tune before, so it is lifted even when no new clip follows.
    settings.paused = false;
    if (clip && IsEnabled()) tune = device->PlayMusic(*clip, settings);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    AudioDevice* device = AudioDevice::Instance();
    if (device == nullptr || !clip || !IsEnabled()) return;
    const Voice voice = device->PlayEffect(*clip, EffectSettings());
    // The 25th effect takes slot 0 again, as 24 % 24 is 0.
    if (voice != Voice::kNone) effects[effectsStarted++ % effects.size()] = voice;
}

void AudioSource::Stop() {
    AudioDevice* device = AudioDevice::Instance();
    if (device == nullptr) return;
    device->Stop(std::exchange(tune, Voice::kNone));
    for (Voice& effect : effects) device->Stop(std::exchange(effect, Voice::kNone));
}

void AudioSource::AdjustVoices() {
    AudioDevice* device = AudioDevice::Instance();
    if (device == nullptr) return;
    device->Adjust(tune, settings);
    // Effects get settings without the pause, so pausing holds only the tune.
    for (const Voice effect : effects) device->Adjust(effect, EffectSettings());
}

}  // namespace myriad
