#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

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

    void PlayFromTheTitleIntoABattleAndSave(const std::filesystem::path& share);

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
void ProgramTest::PlayFromTheTitleIntoABattleAndSave(const std::filesystem::path& share) {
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
    game.Signal(SIGTERM);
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
    PlayFromTheTitleIntoABattleAndSave(installation.Path() / "share");
}

/// Packing compresses every asset, and packing and lintian look into every file.
constexpr std::chrono::seconds kPackingTime{300};

/// Runs a check and returns what it printed; it must end well.
std::string ExpectToPass(const std::vector<std::string>& command) {
    ChildProcess check(command);
    EXPECT_EQ(check.Wait(kPackingTime), 0) << check.Output() << check.Errors();
    return check.Output();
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
    ExpectToPass({"lintian", "--fail-on", "error,warning", package});
    EXPECT_THAT(ExpectToPass({"dpkg-deb", "--field", package, "Depends"}),
                testing::AllOf(HasSubstr("fonts-noto-cjk"), HasSubstr("libsdl2-2.0-0")));

    const std::filesystem::path root = work.Path() / "root";
    ASSERT_EQ(ChildProcess({"dpkg-deb", "--extract", package, root}).Wait(), 0);
    EXPECT_EQ(
        ExpectToPass({"desktop-file-validate", root / "usr/share/applications/org.example.myriad.desktop"}),
        "");
    ExpectToPass({"appstreamcli", "validate-tree", "--no-net", root});
    // A new version of the game needs a word in both of its lists of changes.
    const std::string version = ExpectToPass({"dpkg-deb", "--show", "--showformat=${Version}", package});
    EXPECT_THAT(ExpectToPass({"zcat", root / "usr/share/doc/myriad/changelog.gz"}),
                testing::StartsWith(fmt::format("myriad ({}) ", version)));
    EXPECT_THAT(VTUtils::ReadFiles(root / "usr/share/metainfo/org.example.myriad.metainfo.xml"),
                HasSubstr(fmt::format("<release version=\"{}\"", version)));
    program = root / "usr/games/myriad";
    PlayFromTheTitleIntoABattleAndSave(root / "usr/share");
}

}  // namespace
}  // namespace myriad
