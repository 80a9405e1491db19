#pragma once

#include <memory>

#include "app/app_options.h"
#include "app/data_folder_lock.h"
#include "app/outside_services.h"
#include "engine/engine.h"
#include "services/web_links.h"

namespace myriad {

class AudioDevice;
class AudioOptions;
class ConfigDescription;
class GlobalRole;
class GraphicsAssets;

/// One running game, with or without a window: it owns all that `Instance()` reaches. Destroying it saves
/// nothing and leaves nothing behind, so another can follow in the same process.
class App {
public:
    /// Throws `std::runtime_error` with a line for the player when the game cannot run.
    explicit App(const AppOptions& options);
    ~App();

    /// The game is silent until this is called, and stays so when the machine has no sound device.
    void OpenSound();
    /// Loads the first scene with the next frame. Throws `std::runtime_error` when there is no such scene.
    void Start();
    void Frame(float realSeconds);

    Engine& GetEngine() { return engine; }

private:
    AppOptions options;
    DataFolderLock lock;
    std::unique_ptr<GraphicsAssets> graphics;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<ConfigDescription> tables;
    Engine engine;
    std::unique_ptr<GlobalRole> state;
    std::unique_ptr<AudioOptions> audioOptions;
    WebLinks links;
    OutsideServices outside{options};
};

}  // namespace myriad
