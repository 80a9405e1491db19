#include "foundation/audio/audio_manager.h"

#include "foundation/audio/audio_effect_manager.h"

namespace myriad {

void AudioManager::Volume(bool isOpen) {
    AudioPlayer::Volume(isOpen);
    if (callback) callback(!isOpen);
}

void AudioManager::playBGM(std::string_view name) {
    // A map may ask before this player has started; not a note may slip out when the music is off.
    audiosource->SetMute(!SavedSwitch());
    audiosource->Play(LoadClip(name));
    if (AudioEffectManager::LockGameSound()) PauseBGM();
}

std::string AudioManager::ResourcePath(std::string_view name) const {
    return name.empty() ? std::string() : std::string(kFolder).append(name);
}

}  // namespace myriad
