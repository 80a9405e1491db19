#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/driver/driver.h"
#include "foundation/vt_utils.h"
#include "platform/video/sdl_renderer.h"
#include "state/save/save_store.h"
#include "support/virtual_display.h"

namespace myriad {
namespace {

using testing::HasSubstr;

/// The shipped program, as a player starts it.
class ProgramTest : public testing::Test {
protected:
    /// Where the window, which is as high as the screen, shows a point of the canvas.
    static Vec2 OnScreen(Vec2 point) { return point * (VirtualDisplay::kSize.height / Screen::kLeastHeight); }

    std::vector<std::string> Game(std::vector<std::string> environment = {}) const {
        environment.insert(environment.begin(), "env");
        environment.insert(environment.end(),
                           {"ALSOFT_DRIVERS=null", program, "--local-services", "--data-dir", data.Path()});
        return environment;
    }

    static bool ShowsAScene(const VirtualDisplay& display) {
        return Eventually([&] {
            const Pixel centre =
                display.At(VirtualDisplay::kSize.width / 2, VirtualDisplay::kSize.height / 2);
            return centre != Pixel{0, 0, 0, 255} && centre != SdlRenderer::kBackground;
        });
    }

    static void ExpectRefusal(const std::vector<std::string>& command, const std::string& reason) {
        ChildProcess game(command);
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Errors(), HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
    }

    /// Ends the game by `signal`, which must save.
    void PlayFromTheTitleIntoABattleAndSave(const std::filesystem::path& share, int signal);

    TemporaryFolder data;
    std::filesystem::path program = BuildFolder() / "bin/myriad";
};

TEST_F(ProgramTest, SaysInOneLineThatThereIsNoDisplay) {
    ExpectRefusal(Game({"-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=", "DISPLAY="}), "no display");
    // The D-Bus library, which SDL loads for the attempt, leaks a block when the attempt fails.
    ExpectRefusal(Game({"-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=", "DISPLAY=/nowhere",
                        "ASAN_OPTIONS=detect_leaks=0"}),
                  "no display");
}

TEST_F(ProgramTest, RefusesASecondCopyAndQuitsCleanlyOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const VirtualDisplay display;
        ChildProcess game(Game());
        ASSERT_TRUE(ShowsAScene(display)) << game.Errors();

        ExpectRefusal(Game(), "already running");

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Errors();
    }
}

// A file size limit killed the game by a signal in the middle of its first save, and a picture that was cut
// short was reported as taken.
TEST_F(ProgramTest, AFileSizeLimitFailsEachWriteButEndsNothing) {
    namespace fs = std::filesystem;
    const fs::path commands = data.Path() / "commands", shot = data.Path() / "shot.png";
    VTUtils::WriteText(commands, "wait 70\nsee\nshot " + shot.string() + "\nquit\n");
    ChildProcess drive({"bash", "-c", R"(ulimit -f 2; exec "$0" --data-dir "$1" --scene GameScene < "$2")",
                        BuildFolder() / "bin/myriad-drive", data.Path(), commands});
    EXPECT_EQ(drive.Wait(), 1) << "a command failed" << drive.Errors();
    std::istringstream lines(drive.Output());
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 4) << drive.Output();
    EXPECT_THAT(answers[1]["toasts"], testing::Contains("存档失败，存储空间不足"));
    EXPECT_EQ(answers[2]["ok"], false);
    EXPECT_THAT(answers[2].value("error", ""), HasSubstr("shot.png"));
    EXPECT_FALSE(fs::exists(shot));
    EXPECT_TRUE(fs::is_empty(data.Path() / "QLSaveFiles")) << "no temporary file is left";
}

/// Plays the first start without a window, to learn where its buttons are.
std::vector<Vec2> PlacesOf(std::initializer_list<std::string_view> buttons) {
    const TemporaryFolder folder;
    Driver driver({.app = {.dataFolder = folder.Path(), .assetsFolder = BuildFolder() / "assets"}});
    std::vector<Vec2> places;
    for (const std::string_view button : buttons) {
        driver.Wait(3);
        for (const SeenControl& control : driver.See().controls) {
            if (control.text == button) places.push_back(control.rect.Centre());
        }
        driver.Tap(button);
    }
    return places;
}

/// The value of a key in a desktop entry. Empty when the entry does not have it.
std::string EntryValue(const std::filesystem::path& entry, const std::string& key) {
    std::ifstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return {};
}

/// The task bar finds the launcher entry by the window's class, and shows the window's own icon.
void ExpectTheDesktopToKnowTheWindow(const ChildProcess& game, const std::filesystem::path& entry) {
    const std::string found = VirtualDisplay::Xdotool(fmt::format("search --pid {}", game.Id()));
    const std::string window = "-id " + found.substr(0, found.find('\n'));
    EXPECT_EQ(VirtualDisplay::Xprop(window + " WM_CLASS"),
              fmt::format("WM_CLASS(STRING) = \"{0}\", \"{0}\"\n", EntryValue(entry, "StartupWMClass")));
    EXPECT_EQ(VirtualDisplay::Xprop(window + " -f _NET_WM_ICON 32c =$0x$1 _NET_WM_ICON"),
              "_NET_WM_ICON(CARDINAL)=128x128");
}

/// Clicks through the first start of `program`, whose installation put its desktop files in `share`.
void ProgramTest::PlayFromTheTitleIntoABattleAndSave(const std::filesystem::path& share, int signal) {
    const std::vector<Vec2> places = PlacesOf({"同意", "开始游戏"});
    ASSERT_EQ(places.size(), 2u);

    const VirtualDisplay display;
    ChildProcess game(Game({"--chdir=/"}));
    ASSERT_TRUE(ShowsAScene(display)) << game.Errors();
    ExpectTheDesktopToKnowTheWindow(game, share / "applications/org.example.myriad.desktop");
    const Vec2 size = OnScreen({Screen::kWidth, Screen::kLeastHeight});
    VirtualDisplay::Xdotool(
        fmt::format("search --class myriad windowmove 0 0 windowsize {:.0f} {:.0f}", size.x, size.y));
    const auto clickUntilWritten = [&](Vec2 place, const char* file) {
        const Vec2 point = OnScreen(place);
        return Eventually([&] {
            if (std::filesystem::exists(data.Path() / file)) return true;
            VirtualDisplay::Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y));
            return false;
        });
    };
    ASSERT_TRUE(clickUntilWritten(places[0], "privacy.txt")) << game.Errors();
    ASSERT_TRUE(clickUntilWritten(places[1], "login.txt")) << game.Errors();

    // The red point of the money subsidy lights up once the main loop has the time.
    const Vec2 redPoint = OnScreen({700, 196});
    ASSERT_TRUE(Eventually([&] {
        return display.At(static_cast<int>(redPoint.x), static_cast<int>(redPoint.y)) ==
               Pixel{0xff, 0x47, 0x57, 0xff};
    })) << game.Errors();
    game.Signal(signal);
    ASSERT_EQ(game.Wait(), 0) << game.Errors();

    const SaveStore::Loaded saved = SaveStore(data.Path()).Load();
    EXPECT_EQ(saved.status, SaveStore::Status::kLoaded);
    EXPECT_EQ(saved.tree.loadSave.lastWave, 0) << "the first level was entered";
    EXPECT_GT(saved.tree.time, 0) << "the local time server answered";
}

TEST_F(ProgramTest, AnInstalledCopyPlaysFromTheTitleIntoABattleAndSaves) {
    const TemporaryFolder installation;
    ASSERT_EQ(ChildProcess({"cmake", "--install", BuildFolder(), "--prefix", installation.Path()}).Wait(), 0);
    program = installation.Path() / "bin/myriad";
    // Closing the terminal that started it ended it unsaved.
    PlayFromTheTitleIntoABattleAndSave(installation.Path() / "share", SIGHUP);
}

/// Packing compresses every asset, and packing and lintian look into every file.
constexpr std::chrono::seconds kPackingTime{300};

/// Runs a check and returns what it printed; it must end well.
std::string ExpectToPass(const std::vector<std::string>& command) {
    ChildProcess check(command);
    EXPECT_EQ(check.Wait(kPackingTime), 0) << check.Output() << check.Errors();
    return check.Output();
}

/// The lines of a text, without their ends.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// The paragraphs of a machine-readable copyright file, as their fields' values. A value's continuation lines
/// follow its first line, each after a line end.
using Paragraph = std::map<std::string, std::string>;

std::vector<Paragraph> ParagraphsOf(const std::string& copyright) {
    std::vector<Paragraph> paragraphs(1);
    std::string* value = nullptr;
    for (const std::string& line : LinesOf(copyright)) {
        if (line.empty()) {
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
        } else if (line.starts_with(' ') && value != nullptr) {
            value->append("\n").append(line.substr(1));
        } else {
            const std::size_t colon = line.find(':');
            value = &paragraphs.back()[line.substr(0, colon)];
            const std::size_t start = line.find_first_not_of(' ', colon + 1);
            *value = start == std::string::npos ? "" : line.substr(start);
        }
    }
    return paragraphs;
}

/// The short name of a licence, which comes before its text.
std::string NameOf(const std::string& licence) { return licence.substr(0, licence.find('\n')); }

/// Code compiled into the game from headers carries its notices in the copyright file, and so do the
/// instrument samples that the sounds hold. A Files paragraph whose licence comes without its text leaves
/// each name in it to a paragraph of its own, which gives that text.
void ExpectEveryLicenceToTravel(const std::string& copyright) {
    const std::vector<Paragraph> paragraphs = ParagraphsOf(copyright);
    ASSERT_GT(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[1].at("Files"), "*");
    EXPECT_EQ(NameOf(paragraphs[1].at("License")), "none") << "no licence has been chosen for the game";

    std::set<std::string> standAlone;
    for (const Paragraph& paragraph : paragraphs) {
        if (paragraph.contains("License") && !paragraph.contains("Files") &&
            paragraph.at("License").find('\n') != std::string::npos) {
            standAlone.insert(NameOf(paragraph.at("License")));
        }
    }
    const std::regex conjunction(" (and|or) ");
    for (const Paragraph& paragraph : paragraphs) {
        if (!paragraph.contains("Files")) continue;
        EXPECT_TRUE(paragraph.contains("Copyright")) << paragraph.at("Files");
        const std::string& licences = paragraph.at("License");
        if (licences.find('\n') != std::string::npos) continue;
        for (auto name = std::sregex_token_iterator(licences.begin(), licences.end(), conjunction, -1);
             name != std::sregex_token_iterator(); ++name) {
            EXPECT_TRUE(standAlone.contains(*name))
                << "the licence " << *name << " of " << paragraph.at("Files")
                << " has no paragraph of its own";
        }
    }

    const std::pair<std::string_view, std::string_view> compiledIn[] = {
        {"/usr/include/CLI/", "BSD-3-clause"},
        {"/usr/include/nlohmann/", "Expat"},
        {"/usr/include/glm/", "Expat"},
        {"/usr/include/boost/describe/", "BSL-1.0"},
        {"/usr/include/boost/mp11/", "BSL-1.0"},
        {"/usr/include/utf8cpp/", "BSL-1.0"},
        {"assets/audio/sound/", "none and Expat"},
    };
    for (const auto& [files, licence] : compiledIn) {
        const auto covering = std::ranges::find_if(paragraphs, [&](const Paragraph& paragraph) {
            return paragraph.contains("Files") && paragraph.at("Files").find(files) != std::string::npos;
        });
        if (covering == paragraphs.end()) {
            ADD_FAILURE() << "no paragraph covers " << files;
        } else {
            EXPECT_EQ(NameOf(covering->at("License")), licence) << files;
        }
    }
}

/// What a command prints in a locale; it must end well and print nothing on standard error.
std::string InLocale(const std::string& locale, std::vector<std::string> command) {
    const std::string program = command.front();
    command.insert(command.begin(),
                   {"env", "LANGUAGE=", "LANG=" + locale, "LC_ALL=" + locale, "MANPAGER=cat"});
    ChildProcess run(command);
    EXPECT_EQ(run.Wait(), 0) << program << " in " << locale;
    EXPECT_EQ(run.Errors(), "") << program << " in " << locale;
    return run.Output();
}

/// The manual reads the same in a terminal of the C locale, which has no Chinese glyphs, as in UTF-8, and so
/// does its line in the index of manuals.
void ExpectTheManualToRenderInBothLocales(const std::filesystem::path& manuals, const std::string& date) {
    const std::string page = manuals / "man6/myriad.6.gz";
    const std::string plain = InLocale("C", {"man", "-l", page});
    EXPECT_TRUE(std::ranges::all_of(plain, [](unsigned char c) { return c < 0x80; })) << plain;
    EXPECT_THAT(LinesOf(plain).back(), HasSubstr(date)) << "the date of the release";
    EXPECT_THAT(plain, HasSubstr("-h, --help"));
    std::vector<std::string> unnamed;
    for (const char* written :
         {"QLSaveFiles/save5.json", "QLSaveFiles/ad.json", "QLSaveFiles/save5-damaged-N.json",
          "QLSaveFiles/save5-newer-N.json", "privacy.txt", "login.txt"}) {
        if (plain.find(written) == std::string::npos) unnamed.emplace_back(written);
    }
    EXPECT_THAT(unnamed, testing::IsEmpty()) << "files that the game writes";
    EXPECT_THAT(InLocale("C.UTF-8", {"man", "-l", page}), HasSubstr("Myriad (万象远航)"));

    ASSERT_EQ(ChildProcess({"mandb", "--quiet", "--create", manuals}).Wait(), 0);
    const std::vector<std::string> whatis = {"whatis", "--manpath", manuals, "myriad"};
    EXPECT_EQ(InLocale("C", whatis), InLocale("C.UTF-8", whatis));
}

/// Debian's hardening, as read from the machine code of the shipped program. Debian 12 cannot give it
/// control-flow protection, whose marks its C library's start files lack.
void ExpectTheHardeningOf(const std::filesystem::path& program) {
    const std::vector<std::string> report =
        LinesOf(ExpectToPass({"hardening-check", "--nocfprotection", program}));
    ASSERT_GT(report.size(), 1u);
    std::vector<std::string> missing;
    for (auto line = report.begin() + 1; line != report.end(); ++line) {
        if (!line->starts_with(" Control flow integrity:") && line->find(": yes") == std::string::npos) {
            missing.push_back(*line);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(report, testing::Contains(" Stack clash protection: yes"));
}

std::filesystem::path DebianPackageIn(const std::filesystem::path& folder) {
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".deb") return file.path();
    }
    return {};
}

TEST_F(ProgramTest, TheDebianPackagePassesItsChecksAndPlaysFromWhereItUnpacks) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "Players get the optimised build. This one would depend on the sanitizers' libraries.";
#endif
    const TemporaryFolder work;
    ChildProcess cpack(
        {"cpack", "-G", "DEB", "--config", BuildFolder() / "CPackConfig.cmake", "-B", work.Path()});
    ASSERT_EQ(cpack.Wait(kPackingTime), 0) << cpack.Output() << cpack.Errors();
    const std::string package = DebianPackageIn(work.Path());
    // Among the tags that only inform are those of a program built without Debian's hardening.
    EXPECT_THAT(ExpectToPass({"lintian", "--fail-on", "error,warning", "--display-info", package}),
                testing::Not(HasSubstr("hardening-no-")));
    EXPECT_THAT(ExpectToPass({"dpkg-deb", "--field", package, "Depends"}),
                testing::AllOf(HasSubstr("fonts-noto-cjk"), HasSubstr("libsdl2-2.0-0")));

    const std::filesystem::path root = work.Path() / "root";
    ASSERT_EQ(ChildProcess({"dpkg-deb", "--extract", package, root}).Wait(), 0);
    ExpectTheHardeningOf(root / "usr/games/myriad");
    ExpectEveryLicenceToTravel(VTUtils::ReadFiles(root / "usr/share/doc/myriad/copyright"));

    // The game refuses a second copy, so the desktop offers no second window. Debian 12's validator is older
    // than the standard key for that and refuses it, so the entry gives the one that came before it.
    const std::filesystem::path entry = root / "usr/share/applications/org.example.myriad.desktop";
    EXPECT_EQ(EntryValue(entry, "X-GNOME-SingleWindow"), "true");
    EXPECT_EQ(ExpectToPass({"desktop-file-validate", entry}), "");

    ExpectToPass({"appstreamcli", "validate-tree", "--pedantic", "--no-net", root});
    const std::string metainfo =
        VTUtils::ReadFiles(root / "usr/share/metainfo/org.example.myriad.metainfo.xml");
    EXPECT_NE(metainfo.find(R"(<content_attribute id="money-gambling">mild</content_attribute>)"),
              std::string::npos)
        << "the bet on the explore board and the lottery";
    EXPECT_TRUE(std::regex_search(metainfo, std::regex(R"(<lang percentage="[0-9]+">zh_CN</lang>)")))
        << "how much of the game is in Chinese";

    // A new version of the game needs a word in both of its lists of changes, and the manual its date.
    const std::string version = ExpectToPass({"dpkg-deb", "--show", "--showformat=${Version}", package});
    EXPECT_THAT(ExpectToPass({"zcat", root / "usr/share/doc/myriad/changelog.gz"}),
                testing::StartsWith(fmt::format("myriad ({}) ", version)));
    std::smatch release;
    const std::regex described(
        fmt::format(R"re(<release version="{}" date="([-0-9]+)">\s*<description>\s*<p>)re",
                    std::regex_replace(version, std::regex("\\."), "\\.")));
    ASSERT_TRUE(std::regex_search(metainfo, release, described)) << "the release of " << version;
    ExpectTheManualToRenderInBothLocales(root / "usr/share/man", release[1]);

    program = root / "usr/games/myriad";
    PlayFromTheTitleIntoABattleAndSave(root / "usr/share", SIGTERM);
}

}  // namespace
}  // namespace myriad
