/*
 * Plays music and effects through the managers and reads from a silent device what a player would
 * hear. TestOptions stands for the saved switches and the table of effect names. Effects pile up
 * in the device until they are taken, so each check through Heard covers only what was played
 * since the one before.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/engine.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_effect_control.h"
#include "foundation/audio/sound_effect_object.h"
#include "platform/audio/silent_audio_device.h"
#include "support/folders.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The switches are handed out by reference, so the managers' changes land in music and sound,
// where the tests read them. The counter is mutable because EffectPath is const.
struct TestOptions final : AudioOptions {
    bool& OpenBGM() override { return music; }
    bool& OpenSound() override { return sound; }
    std::string EffectPath(std::string_view name) const override {
        ++lookUps;
        return name == "unknown" ? "" : "fx_" + std::string(name);
    }

    bool music = true;
    bool sound = true;
    mutable int lookUps = 0;
};

class AudioPlayersTest : public testing::Test {
protected:
    // The body runs after all members are built, so the empty clip files appear once the device
    // exists but before anything is played.
    AudioPlayersTest() {
        for (const char* clip : {"sound/map", "effect/fx_hit", "effect/fx_dice"}) {
            const auto file = folder.Path() / "audio" / (std::string(clip) + ".ogg");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream{file};
        }
    }

    Object& NewObject() { return engine.scenes.Root().CreateChild(); }

    /// The effects since the last call, without their folder.
    std::vector<std::string> Heard() {
        // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the
        // whole name.
        std::vector<std::string> names;
        for (const auto& effect : device.TakeEffects())
            names.push_back(effect.path.substr(effect.path.rfind('/') + 1));
        return names;
    }

    // The order matters: the device needs the folder's path, and both managers live on objects of
    // the engine.
    TemporaryFolder folder;
    SilentAudioDevice device{folder.Path()};
    TestOptions options;
    Engine engine;
    AudioManager& music = NewObject().Add<AudioManager>();
    AudioEffectManager& effects = NewObject().Add<AudioEffectManager>();
};

// Three names are looked up for seven calls. The empty name is never looked up, and failures are
// remembered as well: "unknown" has no path, and "lost" has a path but no clip. Only the two hits
// sound.
TEST_F(AudioPlayersTest, EffectsFollowTheGameSpeedAndAreLookedUpOnce) {
    Time::SetScale(3);
    for (const char* name : {"hit", "unknown", "lost", "", "hit", "unknown", "lost"})
        AudioEffectManager::Play(name);
    const auto played = device.TakeEffects();
    ASSERT_EQ(played.size(), 2);
    EXPECT_EQ(played[0].path, "Audio/Effect/fx_hit");
    EXPECT_EQ(played[0].settings.pitch, 3);
    EXPECT_EQ(options.lookUps, 3);
}

TEST_F(AudioPlayersTest, TheLockSilencesTheBattleButNotTheMiniGame) {
    AudioEffectManager::SetLockGameSound(true);
    AudioEffectManager::Play("hit");
    AudioEffectManager::PlayTop("dice");
    music.playBGM("map");
    EXPECT_THAT(Heard(), ElementsAre("fx_dice"));
    EXPECT_EQ(device.AudibleMusic(), "");

    // Lifting the lock alone is not what the test relies on: UnPauseBGM follows, and the track
    // asked for under the lock is then heard.
    AudioEffectManager::SetLockGameSound(false);
    music.UnPauseBGM();
    EXPECT_EQ(device.AudibleMusic(), "Audio/Sound/map");
}

TEST_F(AudioPlayersTest, SavedSwitchesHoldFromTheFirstMomentAndWidgetsChangeThem) {
    // The switches are off before any frame has run, so the first calls must already respect them.
    options.music = options.sound = false;
    music.button = NewObject().Add<SwitchWidget>();
    effects.button = NewObject().Add<SwitchWidget>();
    std::vector<bool> toldMute;
    music.callback = [&](bool mute) { toldMute.push_back(mute); };
    music.playBGM("map");
    AudioEffectManager::PlayTop("hit");
    EXPECT_EQ(device.AudibleMusic(), "");
    EXPECT_THAT(Heard(), IsEmpty());

    engine.Frame(0.1f);
    // Opening the switch brings back the map music requested while it was off, without another
    // playBGM. The callback receives mute, the opposite of isOpen, and is told only of the two
    // changes, not of the saved state at the start.
    for (const bool isOpen : {true, false}) {
        music.button->callback(isOpen);
        effects.button->callback(isOpen);
        AudioEffectManager::Play("hit");
        EXPECT_EQ(options.music, isOpen);
        EXPECT_EQ(options.sound, isOpen);
        EXPECT_EQ(device.AudibleMusic().empty(), !isOpen);
        EXPECT_EQ(Heard().empty(), !isOpen);
    }
    EXPECT_THAT(toldMute, ElementsAre(false, true));
}

TEST_F(AudioPlayersTest, ObjectsSoundOnceAtTheirStartAndOnceAtTheirEnd) {
    Object& object = NewObject();
    auto& battle = object.Add<SoundEffectControl>();
    battle.soundStart = battle.soundDestroy = "hit";
    auto& miniGame = object.Add<SoundEffectObject>();
    // With isPlayGame false the object's sounds pass the lock, so at the end only fx_dice is
    // heard.
    miniGame.isPlayGame = false;
    miniGame.soundStart = miniGame.soundDestory = "dice";
    engine.Frame(0.1f);
    engine.Frame(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("fx_hit", "fx_dice"));

    AudioEffectManager::SetLockGameSound(true);
    object.Destroy();
    engine.Frame(0.1f);
    EXPECT_THAT(Heard(), ElementsAre("fx_dice"));
}

}  // namespace
}  // namespace myriad
