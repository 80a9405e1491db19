#pragma once

#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace myriad {

class AudioSource;

/// Base of a mini-game's root. From its start to its destruction it plays its own music and keeps the battle,
/// which runs on beneath, silent. A root that overrides one of the hooks below calls it first.
class MiniGameRoot : public Component {
public:
    /// The code of every root's `OnClick` that leaves the game.
    static constexpr int kLeave = -1;

    void Volume(bool mute);
    /// Plays the tune of that name. Null, and no error, when there is none.
    AudioClipPtr LoadAudioClip(std::string_view name);
    void Leave();

protected:
    void OnAttach() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<AudioSource> audiosource;
};

}  // namespace myriad
