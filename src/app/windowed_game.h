#pragma once

#include "app/app.h"
#include "platform/video/window.h"

namespace myriad {

/// How many frames a turn plays when `wanted` share `seconds`: one alone when each would be longer than a
/// frame ever is, since then the turn held a sleep of the machine or a stopped program, which is one gap.
int FramesOfATurn(float seconds, int wanted);

/// The game as a player has it: in a window, with sound, on real time.
class WindowedGame {
public:
    /// Throws `std::runtime_error` with a line for the player when the game cannot run.
    explicit WindowedGame(const AppOptions& options);

    /// Waits until the next frame is due, then plays and draws it. Minimised, it plays several, in silence.
    void Turn();
    /// Turns until the player quits.
    void Play();

    App& GetApp() { return app; }

private:
    App app;
    Window window;
};

}  // namespace myriad
