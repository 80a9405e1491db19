/*
 * Parses the command line and runs one of three trials: kills of a saving game, random play, or
 * random games replayed to compare their saves. A trial reports a finding by throwing, which makes
 * main print it and return 1. Random games count the seed up from round to round, so a failing one
 * can be repeated from its printed seed.
 */
#include <CLI/CLI.hpp>

#include "faults/broken_promise.h"
#include "faults/kills.h"
#include "faults/monkey.h"
#include "foundation/time/time_zone.h"
#include "services/startup/scene_names.h"

namespace myriad {
namespace {

void Announce(const AppOptions& options) {
    fmt::print("seed {}\n", options.seed);
    // Flushed at once, so that the seed is known even if the game crashes or hangs.
    std::fflush(stdout);
}

void RunMonkeys(AppOptions options, int count, int actions) {
    MonkeyTally tally;
    for (int round = 0; round < count; ++round, ++options.seed) {
        Announce(options);
        // Decoding the art costs more than all the rest of a game.
        const auto drawing = options.seed % 8 == 0 ? Monkey::Drawing::kSometimes : Monkey::Drawing::kNever;
        Monkey(options, drawing, tally).Play(actions);
    }
    tally.controls.Report();
    for (const auto& [name, times] : tally.actions) fmt::print("{} {}, ", times, name);
    fmt::print("{} saves written and loaded again\n", tally.savesLoaded);
}

void RunReplays(AppOptions options, int count, int actions) {
    MonkeyTally tally;
    for (int round = 0; round < count; ++round, ++options.seed) {
        Announce(options);
        const auto play = [&](Monkey::Drawing drawing) {
            // Each Monkey copies the options and has a folder of its own, so no play sees what an
            // earlier one left.
            return Monkey(options, drawing, tally).Play(actions);
        };
        const std::string save = play(Monkey::Drawing::kNever);
        // Two missing saves would compare equal and prove nothing.
        Expect(!save.empty(), "a game leaves a save");
        Expect(play(Monkey::Drawing::kNever) == save, "the same seed and inputs give the same save");
        Expect(play(Monkey::Drawing::kAlways) == save, "drawing does not change the save");
    }
    fmt::print("{} games of {} actions gave the same save three times\n", count, actions);
}

int Run(int argc, char** argv) {
    // The driver's defaults supply `fixedTime`, which is dereferenced below and so must be set.
    AppOptions options = DriverOptions().app;
    options.assetsFolder = MYRIAD_ASSETS_DIR;
    options.scene = kGameScene;
    // The computer's clock too is an input: the same one gives the same save.
    options.deviceTime = TimeZone::UnixMillisecondsOf(*options.fixedTime);
    int count = 1;
    int actions = 5000;

    CLI::App parser("Mistreats Myriad; see docs/testing.md", "myriad-faults");
    // Exactly one trial must be named, and fallthrough lets the shared options follow it, as in
    // `monkey --seed 7`.
    parser.require_subcommand(1)->fallthrough();
    parser.add_option("--seed", options.seed, "The first seed")->capture_default_str();
    parser.add_option("--count", count, "Kills, or games with a seed each")->capture_default_str();
    parser.add_option("--actions", actions, "In each game")->capture_default_str();
    parser.add_subcommand("kills", "Kills a game that saves often")->callback([&] {
        RunKills(options, count);
    });
    parser.add_subcommand("monkey", "Plays at random")->callback([&] {
        RunMonkeys(options, count, actions);
    });
    parser.add_subcommand("replay", "Plays each random game three times, once drawn")->callback([&] {
        RunReplays(options, count, actions);
    });
    // The callbacks run inside the parse, once the options have their values. The macro handles
    // the parser's own errors; what a trial throws goes on to main.
    CLI11_PARSE(parser, argc, argv);
    return 0;
}

}  // namespace
}  // namespace myriad

int main(int argc, char** argv) try { return myriad::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "myriad-faults: {}\n", error.what());
    return 1;
}
