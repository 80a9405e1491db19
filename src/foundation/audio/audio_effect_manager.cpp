/*
 * Plays named effects through one source. The static calls forward to the instance, where
 * `playEffect` heeds the lock and hands on to `playTopEffect`, which heeds the player's switch.
 */
#include "foundation/audio/audio_effect_manager.h"

#include "engine/core/time.h"

namespace myriad {

void AudioEffectManager::Play(std::string_view name) {
    if (AudioEffectManager* manager = Instance()) manager->playEffect(name);
}

void AudioEffectManager::PlayTop(std::string_view name) {
    if (AudioEffectManager* manager = Instance()) manager->playTopEffect(name);
}

void AudioEffectManager::SetLockGameSound(bool lock) {
    if (AudioEffectManager* manager = Instance()) manager->locked = lock;
}

void AudioEffectManager::playEffect(std::string_view name) {
    if (!locked) playTopEffect(name);
}

void AudioEffectManager::playTopEffect(std::string_view name) {
    // The switch counts even before this player has started and muted its source.
    if (name.empty() || audiosource->IsMute() || !SavedSwitch()) return;
    // Set at each play, since the game speed may have changed.
    audiosource->SetPitch(Time::Scale());
    audiosource->PlayOneShot(LoadClip(name));
}

std::string AudioEffectManager::ResourcePath(std::string_view name) const {
    const std::string path = AudioOptions::Instance()->EffectPath(name);
    // An unknown name stays empty, so that `LoadClip` does not try the bare folder.
    return path.empty() ? path : "Audio/Effect/" + path;
}

}  // namespace myriad
