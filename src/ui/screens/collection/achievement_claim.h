#pragma once

#include <cstdint>
#include <optional>

namespace myriad {

class RoleAchievementGroup;

/// Claims the group's current step, gives its rewards and announces them. Returns the essence paid, or
/// nothing when no step can be claimed.
std::optional<std::int64_t> ClaimAchievement(RoleAchievementGroup& group);

}  // namespace myriad
