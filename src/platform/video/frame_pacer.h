#pragma once

namespace myriad {

/// Holds a loop to 60 turns a second by sleeping. A late turn is not made up for.
class FramePacer {
public:
    /// Sleeps until the next turn is due, or the last of several. Returns the seconds since the last call, or
    /// one period at first.
    float Wait(int frames = 1);

private:
    double last = 0;  ///< With `due`, in seconds since the machine started; 0 before the first turn.
    double due = 0;
};

}  // namespace myriad
