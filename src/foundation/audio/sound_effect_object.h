#pragma once

#include <string>

#include "foundation/audio/audio_effect_manager.h"

namespace myriad {

/// Like `SoundEffectControl`, for an object that may belong to a mini-game.
class SoundEffectObject final : public Component {
public:
    bool isPlayGame = true;  ///< Belongs to the battle, so an open mini-game silences it.
    std::string soundStart;
    std::string soundDestory;

private:
    void OnStart() override { Play(soundStart); }
    void OnDestroy() override { Play(soundDestory); }

    void Play(const std::string& name) const {
        isPlayGame ? AudioEffectManager::Play(name) : AudioEffectManager::PlayTop(name);
    }
};

}  // namespace myriad
