#pragma once

#include <string>
#include <vector>

#include "engine/math/geometry.h"

namespace myriad {

class Object;

struct SeenControl {
    std::string name;  ///< What follows the "#" that taps it; may be empty.
    std::string text;
    bool enabled = true;
    Rect rect;  ///< On the canvas.
};

/// What is shown, in drawing order, whether or not it is covered or scrolled out of view. Texts are plain.
struct Sight {
    static Sight Of(const Object& root);

    std::vector<std::string> texts;
    std::vector<SeenControl> controls;
    std::vector<std::string> toasts;
    std::vector<std::string> overflowing;  ///< The texts that run out of their boxes.
};

}  // namespace myriad
