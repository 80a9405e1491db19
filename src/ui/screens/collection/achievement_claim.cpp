/*
 * Claims one achievement step for a group: it checks that the group can rise, books the step by
 * name with the shared achievement record, then hands over an item or announces the essence.
 */
#include "ui/screens/collection/achievement_claim.h"

#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/collection_config.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

/// An item that is sold at once was still given.
void GiveItem(const ItemAchievement& step) {
    const bool isMade = GameState().AddRoleItemQuick(step.big_value).code != ItemOutcome::kUnknownName;
    MainCanvasControl::IPopText(
        Format(isMade ? "领取[{0}]成就奖励[{1}]" : "领取[{0}]成就奖励[{1}]-失败", step.name, step.big_value));
}

}  // namespace

std::optional<std::int64_t> ClaimAchievement(RoleAchievementGroup& group) {
    if (!group.CanUp()) return std::nullopt;
    // Bound before the claim, so the reward and the toast below describe the step that was booked.
    const ItemAchievement& step = *group.LastRoleAchievementItem()->itemAchievement;
    const std::int64_t essence = RoleAchievement::Instance()->AddRoleAchievement(step.name);
    if (step.achievementAward == emAchievementAward::AA_Weapon) {
        GiveItem(step);
    } else {
        MainCanvasControl::IPopText(Format("领取[{0}]成就奖励+{1}<sprite=1>", step.name, essence));
    }
    // Returned for item steps too, although their toast doesn't mention it.
    return essence;
}

}  // namespace myriad
