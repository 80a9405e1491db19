#pragma once

namespace myriad {

/// How the video stand-in misbehaves. The fields are keys of the settings file.
struct VideoFaults {
    bool fails_to_load = false;
    bool fails_to_play = false;
    bool rewards_twice = false;
};

}  // namespace myriad
