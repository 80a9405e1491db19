#pragma once

namespace myriad {

class Sitting;

/// Searches the headhunter's offers for the free places.
void FillTeam(Sitting& sitting);
/// Also replaces roles by clearly better ones. Their levels go with them, so this is for a new run.
void RenewTeam(Sitting& sitting);

}  // namespace myriad
