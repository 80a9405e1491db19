#include "faults/watched_game.h"

#include <sys/stat.h>

#include "faults/broken_promise.h"
#include "state/global_role.h"

namespace myriad {
namespace {

std::string StampOf(const std::string& file) {
    struct stat about {};
    stat(file.c_str(), &about);
    return fmt::format("{} {} {}.{}", about.st_ino, about.st_size, about.st_mtim.tv_sec,
                       about.st_mtim.tv_nsec);
}

}  // namespace

WatchedGame::WatchedGame(const AppOptions& options, PixelSize window, long& savesLoaded)
    : window(window),
      savesLoaded(savesLoaded),
      log([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::kError && firstError.empty()) firstError = line;
      }),
      app(options),
      checkedSave(StampOf(GameState().store.SaveFile())) {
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
    if (std::string stamp = StampOf(state.store.SaveFile()); stamp != checkedSave) {
        checkedSave = std::move(stamp);
        Expect(state.store.Load().status == SaveStore::Status::kLoaded, "every save loads");
        ++savesLoaded;
    }
    if (!firstError.empty()) throw std::runtime_error("the game logged: " + firstError);
}

}  // namespace myriad
