#pragma once

#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "support/child_process.h"

namespace myriad {

/// An X server without a screen. While it lives, this process and its children open their windows on it.
class VirtualDisplay {
public:
    static constexpr PixelSize kSize{1000, 720};

    /// Throws `std::runtime_error` when the server does not start.
    explicit VirtualDisplay(PixelSize size = kSize);
    ~VirtualDisplay();

    /// Runs xdotool with the space-separated words, and returns what it prints.
    static std::string Xdotool(const std::string& words);
    /// Runs xprop in the same way: what the desktop reads of a window.
    static std::string Xprop(const std::string& words);
    /// What the screen shows at a point.
    Pixel At(int x, int y) const;

private:
    static std::string Run(const std::string& words);

    PixelSize size;
    TemporaryFolder folder;
    ChildProcess server;
};

}  // namespace myriad
