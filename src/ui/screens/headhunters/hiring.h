#pragma once

#include "state/save/save_new_role.h"

namespace myriad {

class RoleData;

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
/// Whether the player has narrowed the filter: a star or grade above the lowest, or a kind left out.
bool IsFilterNarrowed();

/// The candidate as the team would have it right after hiring: the record that hiring saves, with every value
/// that `GlobalRole::Calculate` would derive for it now.
std::shared_ptr<RoleData> ProspectiveMember(const SaveNewRoleOne& candidate);

bool IsTeamFull();
/// Adds the candidate to the team and to the running battle; false when the team is full or has it already.
bool HireCandidate(SaveNewRoleOne& candidate);
/// Takes the role out of the team and of the running battle; false when it is no member.
bool DismissRole(const std::shared_ptr<RoleData>& role);

}  // namespace myriad
