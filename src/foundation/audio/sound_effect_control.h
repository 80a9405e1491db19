#pragma once

#include <string>

#include "foundation/audio/audio_effect_manager.h"

namespace myriad {

/// Plays one effect when its object starts and another when it is destroyed. An empty name is silent.
class SoundEffectControl final : public Component {
public:
    std::string soundStart;
    std::string soundDestroy;

private:
    void OnStart() override { AudioEffectManager::Play(soundStart); }
    void OnDestroy() override { AudioEffectManager::Play(soundDestroy); }
};

}  // namespace myriad
