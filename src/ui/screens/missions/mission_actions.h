#pragma once

#include <cstdint>
#include <optional>

#include "state/save/save_mission.h"

// What the player does with the daily missions. An action that is refused changes nothing.

namespace myriad {

/// How often an award is paid: as it is, and after a rewarded video.
inline constexpr int kPlainClaim = 1;
inline constexpr int kVideoClaim = 3;

/// Whether the list was drawn on another calendar day than `now`, or never.
bool AreMissionsExpired(DateTime now);
/// The counted refreshes that the list's day allows: the free ones and those for videos.
std::int64_t MissionRefreshAllowance();
bool CanRefreshMissions(DateTime now);

enum class MissionRefresh { kDone, kNotAllowed, kEssenceShort };
/// Draws a new list. For a price, the mission at place `locked` stays; in a list too short for that place
/// it takes the last one.
MissionRefresh RefreshMissions(DateTime now, std::optional<std::size_t> locked = {});

bool HasMissionVideosLeft();
/// Whether a video would buy refreshes that the list can still use: today's list, refreshing still open.
bool CanBuyMissionRefreshes(DateTime now);
/// Counts one video watched for more refreshes.
void CountMissionVideo();

/// Whether the mission is on the list, complete and unclaimed.
bool CanClaimMission(const SaveMissionItem& mission);
/// Pays the mission's award and its card `times` over, with toasts.
bool ClaimMission(SaveMissionItem& mission, int times = kPlainClaim);

bool CanClaimDayAward();
bool ClaimDayAward(int times = kPlainClaim);

/// Pays one award `n` times and announces it; false when it names something that does not exist.
bool MissionAward(const ConfigMissionAward& award, int n);

}  // namespace myriad
