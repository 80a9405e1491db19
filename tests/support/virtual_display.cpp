#include "support/virtual_display.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace myriad {

VirtualDisplay::VirtualDisplay(PixelSize size)
    : size(size),
      server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir", folder.Path(), "-screen",
              "0", fmt::format("{}x{}x24", size.width, size.height)}) {
    Eventually([this] { return server.Output().ends_with('\n') || server.HasEnded(); });
    if (server.Output().empty()) throw std::runtime_error("Xvfb did not start: " + server.Errors());
    setenv("DISPLAY", fmt::format(":{}", std::stoi(server.Output())).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // Keeps the desktop's input method out of the test.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
#ifdef __SANITIZE_ADDRESS__
    // The OpenGL driver leaks when it is unloaded, so this build draws with SDL's fallback.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    // Ended gently, the server removes its socket.
    server.Signal(SIGTERM);
    server.Wait();
}

std::string VirtualDisplay::Xdotool(const std::string& words) { return Run("xdotool " + words); }

std::string VirtualDisplay::Xprop(const std::string& words) { return Run("xprop " + words); }

std::string VirtualDisplay::Run(const std::string& words) {
    std::istringstream line(words);
    ChildProcess tool({std::istream_iterator<std::string>(line), {}});
    tool.Wait();
    return tool.Output();
}

Pixel VirtualDisplay::At(int x, int y) const {
    // The server's file ends with the screen's rows, as blue, green, red and a spare byte.
    std::ifstream screen(folder.Path() / "Xvfb_screen0", std::ios::binary);
    screen.seekg(4 * ((y - size.height) * size.width + x), std::ios::end);
    const auto next = [&] { return static_cast<std::uint8_t>(screen.get()); };
    const std::uint8_t blue = next();
    const std::uint8_t green = next();
    return {next(), green, blue, 255};
}

}  // namespace myriad
