#pragma once

#include "foundation/audio/audio_player.h"

namespace myriad {

/// Plays short effects by their names in the music table, at a pitch equal to the game speed. The static
/// forms do nothing while there is no instance.
class AudioEffectManager final : public AudioPlayer, public Singleton<AudioEffectManager> {
public:
    /// Silent while a mini-game holds the lock.
    static void Play(std::string_view name);
    /// Heard in spite of the lock.
    static void PlayTop(std::string_view name);
    static void PlayClick() { Play("button"); }
    static void PlayOpenUI() { Play("openui"); }
    static void PlayCloseUI() { Play("closeui"); }

    /// Held by an open mini-game: it silences the battle's effects and keeps the battle's music paused.
    static bool LockGameSound() { return Instance() != nullptr && Instance()->locked; }
    static void SetLockGameSound(bool lock);

    void playEffect(std::string_view name);
    void playTopEffect(std::string_view name);

private:
    void OnWake() override { BecomeInstance(); }
    bool& SavedSwitch() const override { return AudioOptions::Instance()->OpenSound(); }
    std::string ResourcePath(std::string_view name) const override;

    bool locked = false;
};

}  // namespace myriad
