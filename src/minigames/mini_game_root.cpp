/*
 * Wraps a mini-game's life: attaching adds an audio source, starting hides the battle map, locks
 * the game's effects and pauses the background music, and destruction undoes these. In between,
 * the audio manager's callback leads to Volume, which mutes the mini-game's own tune.
 */
#include "minigames/mini_game_root.h"

#include "battle/home_land.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/audio/audio_manager.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

/// A clear map plays on as ever, but is not drawn and holds no pictures.
void DrawBattle(bool isDrawn) {
    const HomeLand* land = HomeLand::Instance();
    if (land != nullptr && land->gameObjectMap) land->gameObjectMap->tint.a = isDrawn ? 1 : 0;
}

}  // namespace

void MiniGameRoot::Volume(bool mute) { audiosource->SetMute(mute); }

AudioClipPtr MiniGameRoot::LoadAudioClip(std::string_view name) {
    AudioClipPtr clip = AudioSource::LoadClip(std::string(AudioManager::kFolder).append(name));
    // Without a clip the source is left as it was.
    if (clip) audiosource->Play(clip);
    return clip;
}

void MiniGameRoot::Leave() { Owner().Destroy(); }

void MiniGameRoot::OnAttach() { audiosource = Owner().Add<AudioSource>(); }

void MiniGameRoot::OnStart() {
    DrawBattle(false);
    AudioEffectManager::SetLockGameSound(true);
    if (AudioManager* music = AudioManager::Instance()) {
        music->PauseBGM();
        music->callback = Bound(*this, &MiniGameRoot::Volume);
    }
    // Applies the present setting before the tune starts, so that it does not sound while music is
    // switched off.
    Volume(!AudioOptions::Instance()->OpenBGM());
    LoadAudioClip(ConfigDescription::configMusics().configGameSound.simGameRicher);
}

void MiniGameRoot::OnDestroy() {
    DrawBattle(true);
    AudioEffectManager::SetLockGameSound(false);
    audiosource->Stop();
    if (AudioManager* music = AudioManager::Instance()) {
        // The callback leads into this root, so it is removed before the root goes.
        music->callback = nullptr;
        music->UnPauseBGM();
    }
}

}  // namespace myriad
