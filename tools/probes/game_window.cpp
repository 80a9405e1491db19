// The game scene in its real window, measuring its own process.

#include <SDL_events.h>
#include <malloc.h>

#include <map>
#include <stdexcept>

#include "app/driver/aim.h"
#include "app/windowed_game.h"
#include "engine/core/time.h"
#include "services/startup/scene_names.h"
#include "state/global_role.h"
#include "usage.h"

namespace myriad {
namespace {

/// Returns the real seconds that passed.
double PlayFor(WindowedGame& game, double seconds) {
    // The last turn may run past the end, so the time is measured again rather than taken as
    // asked.
    const double start = Time::RealNow();
    while (Time::RealNow() - start < seconds) game.Turn();
    return Time::RealNow() - start;
}

// Aims at the target where it is now, so the scene that holds it must already be open. The wait of
// 0.7 seconds lets the tap take effect before the next target is looked up.
void Tap(WindowedGame& game, std::string_view target) {
    Engine& engine = game.GetApp().GetEngine();
    const Vec2 point = AimAt(engine.scenes.Root(), target);
    engine.input.Push({.kind = InputEvent::Kind::kPress, .position = point});
    engine.input.Push({.kind = InputEvent::Kind::kRelease, .position = point});
    PlayFor(game, 0.7);
}

/// The first frame builds the scene, reads the save, opens the map and draws it all.
void Load(WindowedGame& game) {
    // Turn is measured on its own for scene_s, while launch_s counts from the start of the
    // process.
    const double opened = ProcessorSeconds();
    game.Turn();
    PrintReading("scene_s", ProcessorSeconds() - opened);
    PrintReading("launch_s", ProcessorSeconds());
}

// The peak never falls, so battle_MB has to be read before the first tap. The targets are in
// order: each #leave closes what the #open before it opened, and #tab.games comes up again because
// the second #open is reached from there.
void Tour(WindowedGame& game) {
    PlayFor(game, 5);
    PrintReading("battle_MB", PeakMegabytes());
    for (const char* target : {"#tab.evolution", "#tab.package", "#tab.collection", "#tab.games",
                               "#open.explore", "#leave", "#tab.games", "#open.pets", "#leave"}) {
        Tap(game, target);
    }
    PrintReading("peak_MB", PeakMegabytes());
}

void Minimised(WindowedGame& game) {
    game.Turn();
    // A display without a window manager cannot minimise, so the event is sent from here.
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    // Two seconds pass before measuring, so that the work of minimising is not counted.
    PlayFor(game, 2);

    const double before = ProcessorSeconds();
    const double passed = PlayFor(game, 15);
    // Processor time as a share of real time: 0.3 seconds of work in 15 is 2 % of one core.
    // Several busy threads could take it above 100.
    PrintReading("core_%", 100 * (ProcessorSeconds() - before) / passed);
}

/// Plays on virtual time, with a real frame in every few levels.
void ClimbTo(WindowedGame& game, std::int64_t level) {
    // A frame covers a third of a second of game time without waiting for it, so 199 frames
    // between pictures are about 66 seconds of play.
    constexpr float kLongFrame = 1.f / 3;
    constexpr int kFramesBetweenPictures = 199;
    constexpr int kMostFramesALevel = 10'000;
    int framesOnLevel = 0;
    for (int frame = 0; GameState().gameWave() < level; ++frame) {
        const std::int64_t before = GameState().gameWave();
        game.GetApp().Frame(kLongFrame);
        if (frame % kFramesBetweenPictures == 0) game.Turn();
        framesOnLevel = GameState().gameWave() > before ? 0 : framesOnLevel + 1;
        // The climb gives up after more than 10,000 frames without a new level, about 55 minutes
        // of game time, or as soon as the level drops. Without this a team that is too weak would
        // keep the loop running forever.
        if (framesOnLevel > kMostFramesALevel || GameState().gameWave() < before)
            throw std::runtime_error("the team fails at level " + std::to_string(before));
    }
}

// Adds the blocks that malloc mapped on their own, which uordblks leaves out; large buffers would
// otherwise be missing.
double HeapMegabytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// Takes the same two readings at level 200 and at level 2000, so that their difference shows what
// grows with play. It reads resident memory and not the peak, which could not show memory being
// given back.
void Climb(WindowedGame& game) {
    game.Turn();
    ClimbTo(game, 200);
    PrintReading("early_MB", ResidentMegabytes());
    PrintReading("early_heap_MB", HeapMegabytes());
    ClimbTo(game, 2000);
    PrintReading("late_MB", ResidentMegabytes());
    PrintReading("late_heap_MB", HeapMegabytes());
}

}  // namespace
}  // namespace myriad

// The try covers the whole body, so a failure to open the game and a team that fails both print
// their message and return 1. Wrong arguments return 2.
int main(int argc, char** argv) try {
    using namespace myriad;
    const std::map<std::string, void (*)(WindowedGame&)> probes = {
        {"load", Load}, {"tour", Tour}, {"minimised", Minimised}, {"climb", Climb}};
    if (argc != 3 || !probes.contains(argv[1])) {
        std::fputs("usage: myriad-probe-game load|tour|minimised|climb DATA_FOLDER\n", stderr);
        return 2;
    }
    WindowedGame game({.dataFolder = argv[2],
                       .assetsFolder = MYRIAD_ASSETS_DIR,
                       .scene = std::string(kGameScene),
                       .fixedTime = DriverOptions().app.fixedTime});
    probes.at(argv[1])(game);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
