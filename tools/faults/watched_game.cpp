/*
 * Runs the game step by step and throws as soon as a promise is broken. The constructor starts the
 * app and plays a frame of no length; Frame, Pause and Quit then each end in Check. An error that
 * the game logs is only noted by the redirect, and Check throws it once the game's own code has
 * returned. Draw does not check, so an error logged while drawing surfaces at the next step.
 */
#include "faults/watched_game.h"

#include "faults/broken_promise.h"
#include "state/global_role.h"

namespace myriad {

// The stamp is taken before the app starts, so a save already in the folder is not counted, while
// one written by the first frame is.
WatchedGame::WatchedGame(const AppOptions& options, PixelSize window, long& savesLoaded)
    : window(window),
      savesLoaded(savesLoaded),
      log([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::kError && firstError.empty()) firstError = line;
      }),
      app(options),
      reader(options.dataFolder),
      checkedSave(StampOf(reader.SaveFile())) {
    GetEngine().screen.FitTo({window.width, window.height});
    GetEngine().services.browser = [](const std::string&) { return true; };
    app.Start();
    Frame(0);
}

void WatchedGame::Frame(float realSeconds) {
    GetEngine().mailbox.WaitForSenders();
    app.Frame(realSeconds);
    Check();
}

void WatchedGame::Draw() {
    if (!painter) painter.emplace(renderer);
    painter->BeginFrame(Viewport::Fit(GetEngine().screen.Size(), window));
    GetEngine().Draw(*painter);
}

void WatchedGame::Pause() {
    GetEngine().Pause();
    Check();
}

void WatchedGame::Quit() {
    GetEngine().Quit();
    Check();
}

void WatchedGame::Check() {
    const GlobalRole& state = GameState();
    Expect(state.money() >= 0, "money is never negative");
    Expect(state.score() >= 0, "essence is never negative");
    Expect(state.evolution() >= 0 && state.PetChip() >= 0, "evolution points and chips are never negative");
    // Loading happens only when the stamp has changed; a step that writes nothing costs one look
    // at the file.
    if (const std::optional<FileStamp> stamp = StampOf(reader.SaveFile()); stamp != checkedSave) {
        checkedSave = stamp;
        Expect(reader.Load().status == SaveStore::Status::kLoaded, "every save loads");
        ++savesLoaded;
    }
    if (!firstError.empty()) throw std::runtime_error("the game logged: " + firstError);
}

}  // namespace myriad
