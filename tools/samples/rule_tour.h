#pragma once

namespace myriad {

class GlobalRole;

/// Runs the rules of the state over every record it holds, as the battle and the screens would. It checks
/// nothing itself: it is there to meet a crash, a hang or a sanitizer.
void TourRules(GlobalRole& state);

}  // namespace myriad
