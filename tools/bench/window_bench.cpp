// Memory and processor time belong to a process, so each reading comes from a fresh one of tools/probes.

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <thread>

#include "bench_game.h"
#include "figure_limits.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "support/virtual_display.h"

namespace myriad {
namespace {

/// The game opens its window at `kWindow` on this desktop.
constexpr PixelSize kDesktop{2560, 1440};
// The empty window is opened at this size too, so that its readings can be compared with the
// game's. 1296 is nine tenths of the desktop's 1440, and 729 is nine sixteenths of 1296.
constexpr PixelSize kWindow{729, 1296};

using Readings = std::map<std::string, double>;
using SaveBuilder = std::function<void(GlobalRole&)>;

// Runs a probe to its end and reads its output as pairs of a name and a number: "peak_MB 210.5" is
// stored as 210.5 under peak_MB. A probe that fails throws, which OnADisplay turns into a failed
// benchmark.
Readings Probe(const std::vector<std::string>& command) {
    ChildProcess probe(command);
    while (!probe.HasEnded()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (probe.Wait() != 0) throw std::runtime_error("a probe failed: " + probe.Errors());

    Readings readings;
    std::istringstream lines(probe.Output());
    for (std::string name; lines >> name;) lines >> readings[name];
    return readings;
}

Readings ProbeEmptyWindow() {
    return Probe({BuildFolder() / "bin/myriad-probe-window", std::to_string(kWindow.width),
                  std::to_string(kWindow.height)});
}

Readings ProbeGame(const std::string& probe, const SaveBuilder& buildSave) {
    const TemporaryFolder data;
    // The BenchGame is a temporary that dies at the end of this statement: its folder is copied
    // while it exists, and it is gone before the probe starts. `data` lives until the probe has
    // ended.
    std::filesystem::copy(BenchGame(buildSave).Path(), data.Path(), std::filesystem::copy_options::recursive);
    // The null device mixes all sound as a real one does.
    return Probe({"env", "ALSOFT_DRIVERS=null", BuildFolder() / "bin/myriad-probe-game", probe, data.Path()});
}

void LateSave(GlobalRole& state) { BuildLateSave(state); }

/// Runs `measure` once on a display of its own, and shows the readings that it returns.
void OnADisplay(benchmark::State& bench, Readings (*measure)()) {
    for (auto _ : bench) {
        try {
            const VirtualDisplay display(kDesktop);
            for (const auto& [name, value] : measure()) bench.counters[name] = value;
        } catch (const std::exception& error) {
            // The error reaches the reporter and fails the program's exit code, but the other
            // measurements still run.
            bench.SkipWithError(error.what());
        }
    }
}

Readings Memory() {
    Readings game = ProbeGame("tour", LateSave);
    game["empty_MB"] = ProbeEmptyWindow().at("peak_MB");
    FigureLimits::AtMost("Peak memory / an empty window's", game.at("peak_MB") / game.at("empty_MB"), 2);
    return game;
}

Readings Growth() {
    const Readings game = ProbeGame(
        "climb", [](GlobalRole& state) { BuildLateSave(state, {.mapLevel = 1, .attributeLevel = 10'000}); });
    // Growing from 200 MB to 207 MB makes 3.5 percent, which holds.
    FigureLimits::AtMost("Memory growth from level 200 to 2,000, in percent",
                         100 * (game.at("late_MB") / game.at("early_MB") - 1), 5);
    return game;
}

Readings Minimised() {
    const Readings game = ProbeGame("minimised", BuildOrdinarySave);
    FigureLimits::AtMost("Minimised, in percent of a core", game.at("core_%"), 3);
    // The late save is measured too, but merely reported: the limit applies to the ordinary one.
    return {{"core_%", game.at("core_%")}, {"late_core_%", ProbeGame("minimised", LateSave).at("core_%")}};
}

/// The least of several turns, which is the one least disturbed.
Readings Loading() {
    constexpr int kTurns = 5;
    Readings least;
    for (int turn = 0; turn < kTurns; ++turn) {
        Readings readings = ProbeGame("load", LateSave);
        readings["empty_s"] = ProbeEmptyWindow().at("launch_s");
        // Each reading takes its own least, so scene_s and empty_s may come from different turns.
        // The first turn is copied, since a fresh entry is 0 and would win against any time.
        for (const auto& [name, value] : readings)
            least[name] = turn == 0 ? value : std::min(least[name], value);
    }
    FigureLimits::AtMost("Loading a late game / opening an empty window",
                         least.at("scene_s") / least.at("empty_s"), 3);
    return least;
}

// A single iteration launches whole processes; without a fixed number the library would choose how
// often to repeat it.
void Once(benchmark::internal::Benchmark* bench) { bench->Iterations(1)->Unit(benchmark::kSecond); }

BENCHMARK_CAPTURE(OnADisplay, Memory, Memory)->Apply(Once);
BENCHMARK_CAPTURE(OnADisplay, Growth, Growth)->Apply(Once);
BENCHMARK_CAPTURE(OnADisplay, Minimised, Minimised)->Apply(Once);
BENCHMARK_CAPTURE(OnADisplay, Loading, Loading)->Apply(Once);

}  // namespace
}  // namespace myriad
