#pragma once

#include <functional>

namespace myriad {

class Sitting;

/// Plays the sitting to its end. The player acts through the operations of the screens and never touches the
/// battle, so one who fires the ship gets a little further.
void Play(Sitting& sitting, const std::function<void()>& beforeEvolving);

}  // namespace myriad
