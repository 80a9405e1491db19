#pragma once

#include "state/save/save_new_role.h"

namespace myriad {

inline constexpr int kMostCandidates = 3;

/// The candidates that the player may choose from. The save can hold more than these.
std::vector<std::shared_ptr<SaveNewRoleOne>> OfferedCandidates();

/// Renews the offers on a new day, and fills the empty places free of charge.
void OpenCandidates();
bool CanAffordSearch();
/// Pays for a new set of candidates; false when the essence is short.
bool SearchCandidates();
/// Whether a candidate on offer, and not yet hired, meets the player's filter.
bool IsWantedCandidateOffered();

bool IsTeamFull();
/// Adds the candidate to the team and to the running battle; false when the team is full or has it already.
bool HireCandidate(SaveNewRoleOne& candidate);

}  // namespace myriad
