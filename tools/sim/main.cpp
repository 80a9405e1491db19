/*
 * Reads the options, hands them to `Simulate` and prints the resulting pacing as the last line of
 * standard output. Errors go to standard error, and an exception ends the program with exit code
 * 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    using namespace myriad;
    CLI::App parser("Plays Myriad as a sensible player would, and ends with its pacing as a line of JSON",
                    "myriad-sim");
    SimOptions options{.assetsFolder = AssetsBesideProgram()};
    parser.add_option("--seed", options.seed, "Seeds the random sources")->capture_default_str();
    parser.add_option("--days", options.days, "Days to play")
        ->check(CLI::Range(1, 3650))
        ->capture_default_str();
    // The leading `!` makes the flag negative: giving `--no-videos` stores false, and leaving it
    // out keeps the default.
    parser.add_flag("!--no-videos", options.watchesVideos, "Never watch a rewarded video");
    parser.add_option("--only", options.onlyKind, "Keep a team of this one role kind")
        ->check(CLI::IsMember({"brave", "flower", "robot", "hunter"}));
    parser.add_option("--save-to", options.saveTo, "Leave the last save in this data folder");
    parser.add_option("--assets", options.assetsFolder, "The folder of design data, pictures and sounds");
    // Returns from `main` on `--help` or a bad argument, so nothing below runs then.
    CLI11_PARSE(parser, argc, argv);

    const LogRedirect errorsOnly([](LogLevel level, std::string_view line) {
        if (level == LogLevel::kError) std::cerr << line << '\n';
    });
    try {
        // `std::endl` flushes, so each line shows at once during a long run.
        const auto print = [](const std::string& line) { std::cout << line << std::endl; };
        print(Simulate(options, print).ToJson());
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "myriad-sim: " << error.what() << '\n';
        return 1;
    }
}
