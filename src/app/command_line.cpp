/*
 * Turns a program's arguments into options, and the outcome of the run into an exit status. Both
 * entry points set up a parser over local options and pass it to `ParseAndRun`, which adds the
 * shared options, parses, fills in the assets folder and settings, and calls back. The callbacks
 * capture the options by reference and run after parsing, so they can fill in what the player left
 * out.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/core/temporary_folder.h"

namespace myriad {
namespace {

constexpr int kFailure = 1;
constexpr int kWrongUsage = 2;

std::string UserDataFolder() {
    // A relative path in the variable is ignored and the home folder used instead. With /home/a as
    // home the result is /home/a/.local/share/myriad.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
        return std::string(data) + "/myriad";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        throw std::runtime_error("There is no home folder: give --data-dir");
    return std::string(home) + "/.local/share/myriad";
}

// No value means that no time is fixed and the servers are asked, while `MinValue` makes the query
// fail. Both words are tested before the text is parsed as a time.
std::optional<DateTime> ParseTime(const std::string& text) {
    if (text == "net") return std::nullopt;
    if (text == "none") return DateTime::MinValue();
    if (const auto time = DateTime::Parse(text)) return time;
    throw CLI::ValidationError("--time", "expected a time such as 2026-03-20T12:00:00, none or net");
}

void ParseSize(const std::string& text, DriverOptions& options) {
    constexpr int kLongestSide = 8192;
    char extra = 0;
    // The trailing %c catches anything left over: "720x1280" converts two items and passes,
    // "720x1280a" converts three and fails. Five digits at most keep the numbers within an int,
    // and "720x128000" fails because its last 0 lands in `extra`.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
        std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > kLongestSide) {
        throw CLI::ValidationError("--size", "expected pixels such as 720x1280");
    }
}

/// Adds the game's own options to `parser`, reads the arguments and goes on with `run`.
int ParseAndRun(CLI::App& parser, AppOptions& options, int argc, const char* const* argv,
                const std::function<int()>& run) {
    std::string settingsFile;
    parser.add_option("--data-dir", options.dataFolder, "The folder that holds the save");
    parser.add_option("--assets", options.assetsFolder, "The folder of design data, pictures and sounds");
    parser.add_option("--settings", settingsFile, "A JSON file of servers and links");
    parser.add_flag("--local-services", options.localServices, "Run the outside services inside the game");
    // A file that grows beyond the size limit fails to be written, as on a full disk; left to itself, the
    // limit would end the game in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        parser.parse(argc, argv);
        // An empty value can be told from a given one only after parsing. Inside the try block, a
        // failure to find the folder or load the settings also ends in a message.
        if (options.assetsFolder.empty()) options.assetsFolder = AssetsBesideProgram();
        if (!settingsFile.empty()) options.settings = Settings::Load(settingsFile);
        return run();
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the error and returns 0 for help; the library's other codes
        // all become 2. This handler must stand before the next, because `ParseError` is a
        // `std::exception` too.
        return parser.exit(error) == 0 ? 0 : kWrongUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", parser.get_name().c_str(), error.what());
        return kFailure;
    }
}

}  // namespace

std::string AssetsBesideProgram() {
    // Going up twice drops the program's name and its folder: /usr/bin/myriad gives /usr, and then
    // /usr/share/myriad if that exists, else /usr/assets.
    const auto prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const auto installed = prefix / "share/myriad";
    return std::filesystem::exists(installed) ? installed : prefix / "assets";
}

int RunWithGameOptions(int argc, const char* const* argv, const std::function<int(const AppOptions&)>& run) {
    CLI::App parser("Myriad, an idle battle game", "myriad");
    AppOptions options;
    return ParseAndRun(parser, options, argc, argv, [&] {
        if (options.dataFolder.empty()) options.dataFolder = UserDataFolder();
        std::random_device entropy;
        // Each draw gives 32 bits, so two fill the seed. The first is widened before the shift,
        // since shifting a 32-bit value by 32 is undefined.
        options.seed = std::uint64_t{entropy()} << 32 | entropy();
        return run(options);
    });
}

int RunWithDriverOptions(int argc, const char* const* argv,
                         const std::function<int(const DriverOptions&)>& run) {
    CLI::App parser("Runs Myriad without a window, on virtual time, by commands from standard input",
                    "myriad-drive");
    parser.footer(
        "Commands, one a line: wait S | sleep S | tap #NAME | tap TEXT | tap X Y | drag X1 Y1 X2 Y2 |\n"
        "hold X Y S | type TEXT | see | state | shot FILE | pause | resume | quit");
    DriverOptions options;
    parser.add_option("--seed", options.app.seed, "Seeds the random sources")->capture_default_str();
    parser.add_option("--scene", options.app.scene, "The scene to start in")->capture_default_str();
    parser.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ParseSize(text, options); },
        "The screen in pixels [720x1280]");
    parser.add_option_function<std::string>(
        "--time", [&](const std::string& text) { options.app.fixedTime = ParseTime(text); },
        "Where the network clock starts [2026-03-20T12:00:00]; none: the query fails; net: ask the servers");
    parser.add_option_function<std::string>(
        "--device-time",
        [&](const std::string& text) {
            options.app.deviceTime = ParseInstant(text);
            if (!options.app.deviceTime)
                throw CLI::ValidationError("--device-time",
                                           "expected an instant such as 2026-03-20T12:00:00Z");
        },
        "Where the computer's own clock starts, as an instant with its offset or Z [the machine's clock]");
    return ParseAndRun(parser, options.app, argc, argv, [&] {
        // Declared outside the condition so that the temporary folder lives until `run` has
        // returned.
        std::optional<TemporaryFolder> scratch;
        if (options.app.dataFolder.empty()) options.app.dataFolder = scratch.emplace().Path();
        return run(options);
    });
}

}  // namespace myriad
