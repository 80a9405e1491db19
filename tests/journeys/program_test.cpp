#include <gmock/gmock.h>

#include <csignal>

#include "platform/video/sdl_renderer.h"
#include "support/virtual_display.h"

namespace myriad {
namespace {

using testing::HasSubstr;

/// The shipped program, as a player starts it.
class ProgramTest : public testing::Test {
protected:
    std::vector<std::string> Game(std::vector<std::string> environment = {}) const {
        environment.insert(environment.begin(), "env");
        environment.insert(environment.end(), {"ALSOFT_DRIVERS=null", BuildFolder() / "bin/myriad",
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
};

TEST_F(ProgramTest, SaysInOneLineThatThereIsNoDisplay) {
    ExpectRefusal(Game({"-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=", "DISPLAY="}), "no display");
    ExpectRefusal(Game({"-u", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY=", "DISPLAY=/nowhere"}), "no display");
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

}  // namespace
}  // namespace myriad
