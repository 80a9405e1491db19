/*
 * Builds one game from its options and moves it on a frame at a time. The constructor fills the
 * members, then gives the engine its data folder, version and scenes. `Start` asks for the first
 * scene, and `Frame` runs the engine before it updates the audio.
 */
#include "app/app.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_options.h"
#include "platform/audio/open_al_device.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/video/graphics_assets.h"
#include "state/global_role.h"
#include "tables/config_loader.h"

namespace myriad {
namespace {

class SavedAudioOptions final : public AudioOptions {
    bool& OpenBGM() override { return GameState().dataSave.saveSetting.openBGM; }
    bool& OpenSound() override { return GameState().dataSave.saveSetting.openSound; }
    std::string EffectPath(std::string_view name) const override {
        return ConfigDescription::configMusics().SoundEffect(name);
    }
};

}  // namespace

// Members are made in the order the class declares them, so the folder is locked before
// `GlobalRole` is given it, and a second copy of the game fails before that point.
App::App(const AppOptions& given)
    : options(given),
      lock(options.dataFolder),
      graphics(std::make_unique<GraphicsAssets>(options.assetsFolder)),
      audio(std::make_unique<SilentAudioDevice>(options.assetsFolder)),
      tables(LoadConfig(options.assetsFolder + "/config")),
      engine(options.seed),
      state(std::make_unique<GlobalRole>(options.dataFolder)),
      audioOptions(std::make_unique<SavedAudioOptions>()) {
    engine.services.dataFolder = options.dataFolder;
    engine.services.version = MYRIAD_VERSION;
    links.group = options.settings.group_url;
    links.privacy = options.settings.privacy_url;
    links.account = options.settings.account_url;
    RegisterScenes(engine.scenes);
}

// Members are destroyed only after this body, so the scenes go while the tables, the state and the
// audio still exist.
App::~App() { engine.scenes.DestroyAll(); }

void App::OpenSound() {
    if (auto speakers = OpenSpeakers(options.assetsFolder)) {
        audio = std::move(speakers);
    } else {
        LogInfo("There is no sound device; the game runs silent");
    }
}

void App::Start() {
    // An unknown name is refused here, ahead of the frame that would load it.
    if (!engine.scenes.Knows(options.scene))
        throw std::runtime_error("There is no scene named " + options.scene);
    engine.scenes.Load(options.scene);
}

void App::Frame(float realSeconds) {
    engine.Frame(realSeconds);
    audio->Update();
}

}  // namespace myriad
