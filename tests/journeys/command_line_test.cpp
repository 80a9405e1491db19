/*
 * Runs the parsers of the driver's and the game's command lines in the test's own process, and
 * checks either the options that they hand on or the complaint that they print to stderr. Drive()
 * passes arguments and keeps the parsed options, and SettingsFile() writes the JSON that an
 * argument then names. A refusal is checked in a fixed order: capture stderr, drive, fetch the
 * text, and compare it with the option, file or key at fault. Some cases are built to be costly or
 * endless to read, and must be refused without that cost.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <fstream>

#include "support/bounded_memory.h"
#include "support/folders.h"
#include "tables/config_loader.h"

namespace myriad {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CommandLineTest : public testing::Test {
protected:
    // Puts the program's name in front, as the parser expects it at index 0. The callback copies
    // the options, so they can be read after the run; a refused line gives a result other than 0.
    int Drive(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "myriad-drive");
        return RunWithDriverOptions(static_cast<int>(arguments.size()), arguments.data(),
                                    [this](const DriverOptions& parsed) {
                                        options = parsed;
                                        return 0;
                                    });
    }

    const char* SettingsFile(std::string_view content) {
        // The stream is a temporary, so the content is flushed and closed before the path is
        // returned. Each call overwrites the same file.
        std::ofstream(settingsFile) << content;
        return settingsFile.c_str();
    }

    // Must be declared before settingsFile, whose initial value is a path inside it.
    TemporaryFolder folder;
    std::string settingsFile = folder.Path() / "settings.json";
    DriverOptions options;
};

TEST_F(CommandLineTest, ReadsEveryOptionAndTheSettings) {
    const char* settings = SettingsFile(
        R"({"time_servers": ["a", "b:1"], "group_url": "https://g", "video": {"fails_to_play": true}})");
    ASSERT_EQ(Drive({"--data-dir", "d", "--assets", "a", "--settings", settings, "--local-services", "--seed",
                     "7", "--scene", "S", "--size", "360x800", "--time", "2027-01-02T03:04:05"}),
              0);
    const AppOptions& app = options.app;
    EXPECT_EQ(std::tie(app.dataFolder, app.assetsFolder, app.scene), std::tuple("d", "a", "S"));
    EXPECT_EQ(std::tie(app.seed, app.localServices, options.width, options.height),
              std::tuple(7u, true, 360, 800));
    EXPECT_EQ(app.fixedTime, DateTime(2027, 1, 2, 3, 4, 5));
    EXPECT_THAT(app.settings.time_servers.value(), ElementsAre("a", "b:1"));
    EXPECT_EQ(app.settings.group_url, "https://g");
    EXPECT_TRUE(app.settings.video.fails_to_play);
    // Fixing the game's time with --time does not touch the device's time, which stays unset.
    EXPECT_EQ(app.deviceTime, std::nullopt) << "the machine's clock";

    // The computer's clock is an instant: the same one, whichever way it is written.
    for (const char* instant :
         {"2027-01-02T03:04:05Z", "2027-01-02T11:04:05+08:00", "2027-01-01T22:04:05-05:00"}) {
        // All three name 03:04:05 UTC on 2 January: 11:04:05 less 8 hours, and 22:04:05 of the day
        // before plus 5 hours.
        Drive({"--device-time", instant});
        EXPECT_EQ(options.app.deviceTime, DateTime(2027, 1, 2, 3, 4, 5).ToUnixMilliseconds(0)) << instant;
    }
    Drive({"--time", "none"});
    // The word none gives the smallest date, whereas net gives no fixed time at all; code that
    // reads the option has to tell the two apart.
    EXPECT_EQ(options.app.fixedTime, DateTime::MinValue());
    Drive({"--time", "net"});
    EXPECT_EQ(options.app.fixedTime, std::nullopt);
}

TEST_F(CommandLineTest, OnlyTheGameDefaultsToThePlayersFolder) {
    // Holds for the whole process, so it is unset at the end, before another test can pick it up.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    const char* const game[] = {"myriad"};
    RunWithGameOptions(1, game, [this](const AppOptions& parsed) {
        options.app = parsed;
        return 0;
    });
    EXPECT_EQ(options.app.dataFolder, folder.Path() / "myriad");
    EXPECT_EQ(options.app.fixedTime, std::nullopt);

    Drive({});
    // Without --data-dir the driver ignores XDG_DATA_HOME, and the folder that it names does not
    // exist once the run is over.
    EXPECT_FALSE(options.app.dataFolder.starts_with(folder.Path().string()));
    EXPECT_FALSE(std::filesystem::exists(options.app.dataFolder));
    unsetenv("XDG_DATA_HOME");
}

TEST_F(CommandLineTest, RefusesWhatIsWrongWithALineThatNamesIt) {
    // Captures stderr around one run. The check inside does not end the lambda when it fails, so
    // the capture is always closed before the next one begins.
    const auto complaint = [this](std::vector<const char*> arguments) {
        testing::internal::CaptureStderr();
        EXPECT_NE(Drive(std::move(arguments)), 0);
        return testing::internal::GetCapturedStderr();
    };
    // No height, a width of zero, a third part, and a width beyond the range of an int.
    for (const char* size : {"720", "0x5", "720x1280x3", "99999999999x1"}) {
        EXPECT_THAT(complaint({"--size", size}), HasSubstr("--size"));
    }
    EXPECT_THAT(complaint({"--time", "2026-02-30T00:00:00"}), HasSubstr("--time"));
    // An instant needs its offset: here it is absent, lacks digits, lies out of range, or is
    // followed by more text.
    for (const char* instant : {"2027-01-02T03:04:05", "2027-01-02T03:04:05+8", "2027-01-02T03:04:05+19:00",
                                "2027-01-02T03:04:05Zulu"}) {
        EXPECT_THAT(complaint({"--device-time", instant}), HasSubstr("--device-time")) << instant;
    }
    EXPECT_THAT(complaint({"--settings", "/no/such.json"}), HasSubstr("/no/such.json"));
    EXPECT_THAT(complaint({"--settings", SettingsFile("{")}), HasSubstr(settingsFile));
    EXPECT_THAT(complaint({"--settings", SettingsFile(R"({"time_servers": 3})")}), HasSubstr("time_servers"));
}

TEST_F(CommandLineTest, RefusesASettingsKeyThatIsUnknownOrGivenTwiceByName) {
    // A nested key is named by its dotted path, as in gift_service.ca. A repeat is a fault even
    // where both values are the same, as with the two empty video objects.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"time_server": ["a"]})", "time_server: is not a known key"},
        {R"({"gift_service": {"url": "https://a", "ca": "b"}})", "gift_service.ca: is not a known key"},
        {R"({"video": {"fails_to_lod": true}})", "video.fails_to_lod: is not a known key"},
        {R"({"store": {"failed_login": 1}})", "store.failed_login: is not a known key"},
        {R"({"group_url": "https://a", "group_url": "https://b"})", "group_url: is given twice"},
        {R"({"gift_service": {"url": "https://a", "url": "https://b"}})", "gift_service.url: is given twice"},
        {R"({"time_servers": ["a"], "video": {}, "video": {}})", "video: is given twice"},
    };
    for (const auto& [settings, fault] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_NE(Drive({"--settings", SettingsFile(settings)}), 0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(settingsFile + ": " + fault))
            << settings;
    }
}

// The client speaks only HTTPS: any other address failed at every code, as if the service were down.
TEST_F(CommandLineTest, RefusesAGiftServiceWithoutAnHttpsAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "must be given"},
        {R"({"ca_file": "a.pem"})", "must be given"},
        {R"({"url": ""})", "must be given"},
        {R"({"url": "http://a"})", "must begin with https://"},
        {R"({"url": "gifts.example.org"})", "must begin with https://"},
        {R"({"url": "https://"})", "must begin with https://"},
    };
    for (const auto& [service, fault] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_NE(Drive({"--settings", SettingsFile(std::string(R"({"gift_service": )") + service + "}")}),
                  0);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(settingsFile + ": gift_service.url: " + fault))
            << service;
    }
    EXPECT_EQ(Drive({"--settings", SettingsFile(R"({"gift_service": {"url": "https://a/"}})")}), 0);
    EXPECT_EQ(options.app.settings.gift_service->url, "https://a/");
}

// A key could set the terminal's title or colours through the line that named it.
TEST_F(CommandLineTest, EscapesTheControlCharactersOfAKeyOrAPathThatItQuotes) {
    // The JSON escapes decode to real control characters, which the complaint must spell out
    // again. U+009B starts a terminal sequence just as ESC [ does, so it is escaped too, while
    // ordinary text beyond ASCII stays readable.
    const std::pair<const char*, const char*> cases[] = {
        {"\\u001b]0;title\\u0007", "\\x1b]0;title\\x07: is not a known key"},
        {"\\u009b31m\\u007f", "\\u009b31m\\x7f: is not a known key"},
        {"金币", "金币: is not a known key"},
    };
    // The path holds a raw ESC as well, so both halves of the complaint are tested. It is set
    // before SettingsFile() writes to it.
    settingsFile = folder.Path() / "settings\x1b[31m.json";
    for (const auto& [key, fault] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Drive({"--settings", SettingsFile(std::string("{\"") + key + "\": 1}")}), 1);
        const std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_THAT(complaint, HasSubstr("settings\\x1b[31m.json: " + std::string(fault))) << key;
        // Takes an unsigned char, as the bytes of UTF-8 text would be negative in a signed one and
        // pass for control characters. U+009B takes two bytes, C2 9B, and is searched for
        // separately, since 9B alone also occurs inside ordinary characters.
        const auto control = [](unsigned char c) { return (c < ' ' && c != '\n') || c == 0x7f; };
        EXPECT_TRUE(std::ranges::none_of(complaint, control) &&
                    complaint.find("\xc2\x9b") == std::string::npos)
            << complaint;
    }
}

// A settings file of 40,000 "[" cost 3 GB to refuse, as each level that was open kept a copy of its path; a
// path of long keys cost that for each key below it that was given twice.
TEST_F(CommandLineTest, RefusesCostlySettingsAndDesignDataInLittleMemoryByName) {
    const auto repeated = [](std::string_view unit, std::size_t times) {
        std::string text;
        text.reserve(unit.size() * times);
        for (std::size_t count = 0; count < times; ++count) text += unit;
        return text;
    };
    // Ten nested keys of 200,000 characters make a path of 2 MB, and the innermost object repeats
    // its key 100,000 times. A copy of the path for each repeat would come to 200 GB.
    const std::string longKeys = repeated("{\"" + std::string(200'000, 'k') + "\":", 10) + "{" +
                                 repeated(R"("a":0,)", 100'000) + R"("a":0})" + std::string(10, '}');
    const std::pair<std::string, const char*> cases[] = {
        {std::string(40'000, '['), "values are nested too deep"},
        {"[" + repeated("0,", 2'000'000) + "0]", "there are too many values"},
        {R"({"store": {"failed_logins": )" + std::string(3'000'000, '1') + "}}", "a number is too long"},
        {longKeys, "is given twice"},
    };
    const std::filesystem::path design = folder.Path() / "config";
    // A full copy of the design data, in which only map.json is then replaced, so that the same
    // text goes through both the settings reader and the table loader.
    std::filesystem::copy(SourceFolder() / "assets/config", design);
    for (const auto& [text, problem] : cases) {
        SCOPED_TRACE(problem);
        const char* settings = SettingsFile(text);
        std::ofstream(design / "map.json") << text;
        // Declared outside the block, so that the results outlive the memory bound and are
        // compared without it.
        std::string complaint;
        std::vector<std::string> faults;
        {
            // 64 MiB for both readers. The texts are built before this point and do not count
            // towards it.
            const BoundedMemory bound(64 << 20);
            testing::internal::CaptureStderr();
            EXPECT_EQ(Drive({"--settings", settings}), 1);
            complaint = testing::internal::GetCapturedStderr();
            try {
                LoadConfig(design);
            } catch (const ConfigError& error) {
                // Stays empty if the loader accepts the data, and the check for a fault of
                // map.json then fails.
                faults = error.Faults();
            }
        }
        EXPECT_THAT(complaint, AllOf(HasSubstr(settingsFile + ": "), HasSubstr(problem)));
        // The complaint must stay short even where the path of the key at fault is 2 MB long.
        EXPECT_LT(complaint.size(), 100'000);
        EXPECT_THAT(faults, Contains(AllOf(StartsWith("map.json: "), HasSubstr(problem))));
    }
}

// Each would be read, or waited for, for ever.
TEST_F(CommandLineTest, RefusesASettingsFileThatIsNoPlainFileAtOnce) {
    const std::string pipe = folder.Path() / "pipe";
    // Nothing ever opens the pipe for writing, so a plain open for reading would block.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::string linked = folder.Path() / "zeros.json";
    // The link has an ordinary name and leads to an endless device, so the kind of file has to be
    // judged by where the link leads. The complaint still gives the name that was passed in.
    std::filesystem::create_symlink("/dev/zero", linked);
    for (const std::string& file : {std::string("/dev/zero"), pipe, folder.Path().string(), linked}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Drive({"--settings", file.c_str()}), 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file + ": cannot be opened"));
    }
}

}  // namespace
}  // namespace myriad
