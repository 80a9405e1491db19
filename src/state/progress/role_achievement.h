#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

struct GroupAchievement;
struct ItemAchievement;
class RoleAchievementGroup;

/// One step of an achievement. Steps and groups last as long as the state does, across loads and resets.
struct RoleAchievementItem {
    RoleAchievementGroup* group = nullptr;
    const ItemAchievement* itemAchievement = nullptr;
    bool own = false;  ///< Claimed.

    /// The statistic that the step tests; nothing for a kind that the game does not count.
    std::optional<BigInteger> Progress() const;
    BigInteger Target() const;
    /// Whether the step is reached and not claimed yet.
    bool CanUp() const;
};

using RoleAchievementItemPtr = std::shared_ptr<RoleAchievementItem>;

/// The rising steps that test one statistic.
class RoleAchievementGroup {
public:
    explicit RoleAchievementGroup(const GroupAchievement& row);
    RoleAchievementGroup(const RoleAchievementGroup&) = delete;
    RoleAchievementGroup& operator=(const RoleAchievementGroup&) = delete;

    const GroupAchievement* const groupAchievement;
    std::vector<RoleAchievementItemPtr> listRoleAchievementItem;

    /// The first step that is not claimed, else the last one; null without steps.
    RoleAchievementItemPtr LastRoleAchievementItem() const;
    RoleAchievementItemPtr EndRoleAchievementItem() const;
    bool CanUp() const;
};

/// All achievements, and which of their steps the player has claimed. A member of the state.
class RoleAchievement : public Singleton<RoleAchievement> {
public:
    RoleAchievement() { BecomeInstance(); }

    std::vector<std::shared_ptr<RoleAchievementGroup>> listRoleAchievements;

    /// Builds the groups from the table on first use; no step is claimed afterwards.
    void init();
    /// Claims a step and returns the essence paid for it: nothing while `loading`, or a second time.
    std::int64_t AddRoleAchievement(const std::string& name, bool loading = false);
    /// The names of the claimed steps, in the order claimed.
    const std::vector<std::string>& OwnNames() const { return ownRoleAchievements; }
    /// Claimed steps.
    int CountsOwnAchievement() const { return static_cast<int>(ownRoleAchievements.size()); }
    /// Steps of all groups, so that the claimed ones reach it once every step is claimed.
    int CountsAchievement() const { return static_cast<int>(mapRoleAchievements.size()); }

private:
    std::map<std::string, RoleAchievementItemPtr> mapRoleAchievements;
    std::vector<std::string> ownRoleAchievements;
};

}  // namespace myriad
