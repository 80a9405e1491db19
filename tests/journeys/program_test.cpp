#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>

#include "app/driver/driver.h"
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
        environment.insert(environment.end(), {"ALSOFT_DRIVERS=null", prefix / "bin/myriad",
                                               "--local-services", "--data-dir", data.Path()});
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

    TemporaryFolder data;
    std::filesystem::path prefix = BuildFolder();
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

TEST_F(ProgramTest, AnInstalledCopyPlaysFromTheTitleIntoABattleAndSaves) {
    const TemporaryFolder installation;
    prefix = installation.Path();
    ASSERT_EQ(ChildProcess({"cmake", "--install", BuildFolder(), "--prefix", prefix}).Wait(), 0);
    const std::vector<Vec2> places = PlacesOf({"同意", "开始游戏"});
    ASSERT_EQ(places.size(), 2u);

    const VirtualDisplay display;
    ChildProcess game(Game({"--chdir=/"}));
    ASSERT_TRUE(ShowsAScene(display)) << game.Errors();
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

}  // namespace
}  // namespace myriad
