#pragma once

#include "foundation/audio/audio_player.h"

namespace myriad {

/// Plays the background music.
class AudioManager final : public AudioPlayer, public Singleton<AudioManager> {
public:
    /// Where tunes are, by their names in the music table.
    static constexpr std::string_view kFolder = "Audio/Sound/";

    void Volume(bool isOpen) override;

    /// While a mini-game holds the sound lock the tune waits, paused at its start.
    void playBGM(std::string_view name);
    void PauseBGM() { audiosource->Pause(); }
    void UnPauseBGM() { audiosource->UnPause(); }

    /// Told whenever the music is switched. An open mini-game sets it, for its own source.
    std::function<void(bool mute)> callback;

private:
    void OnWake() override { BecomeInstance(); }
    bool& SavedSwitch() const override { return AudioOptions::Instance()->OpenBGM(); }
    std::string ResourcePath(std::string_view name) const override;
};

}  // namespace myriad
