#pragma once

#include <optional>
#include <string>

#include "app/app.h"
#include "engine/core/log.h"
#include "engine/gfx/painter.h"
#include "foundation/files/file_stamp.h"
#include "samples/idle_renderer.h"
#include "state/save/save_store.h"

namespace myriad {

/// One run of the game that throws as soon as it logs an error, owes money or essence, or writes a save that
/// does not load.
class WatchedGame {
public:
    /// `savesLoaded` counts the saves that have been read back.
    WatchedGame(const AppOptions& options, PixelSize window, long& savesLoaded);

    Engine& GetEngine() { return app.GetEngine(); }
    void Frame(float realSeconds);
    /// All of the drawing but the pixels.
    void Draw();
    void Pause();
    void Quit();

private:
    void Check();

    PixelSize window;
    long& savesLoaded;
    std::string firstError;
    LogRedirect log;
    App app;
    /// Reads the save apart from the game's own store, which would take what it reads for the game's.
    SaveStore reader;
    std::optional<FileStamp> checkedSave;  ///< Tells the file from its successors.
    IdleRenderer renderer;
    std::optional<Painter> painter;
};

}  // namespace myriad
