#pragma once

#include "engine/animation/clip.h"

// Loops that suit any rig. `seconds` is the length of one cycle.

namespace myriad {

Clip Breathe(float seconds);
/// Two steps.
Clip Walk(float seconds);
/// Bobs in the air, leaning forward by `lean` degrees.
Clip Hover(float seconds, float lean);
/// Bunches up and stretches out.
Clip Crawl(float seconds);
/// Sways from the ground up without leaving its place.
Clip Sway(float seconds);

}  // namespace myriad
