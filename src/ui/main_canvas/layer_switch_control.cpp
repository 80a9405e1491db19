/*
 * Polls the game state every frame and lights the tab bar's red points, latching the two
 * collection flags but not the incubation room's point.
 */
#include "ui/main_canvas/layer_switch_control.h"

#include <algorithm>

#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

bool CanAnyCardRise() {
    return std::ranges::any_of(GameState().listCollectionGroup, [](const auto& group) {
        return std::ranges::any_of(group->listCollections, &RoleCollection::CanUpgrade);
    });
}

bool IsAnyAchievementReached() {
    return std::ranges::any_of(RoleAchievement::Instance()->listRoleAchievements,
                               &RoleAchievementGroup::CanUp);
}

}  // namespace

// Runs the frame step at once, so a point that still holds is relit before anything is drawn.
void LayerSwitchControl::CheckRed() {
    redPointCollection = false;
    redPointAchievement = false;
    OnFrame();
}

void LayerSwitchControl::OnFrame() {
    // A flag already lit skips the scan of all groups.
    redPointCollection = redPointCollection || CanAnyCardRise();
    redPointAchievement = redPointAchievement || IsAnyAchievementReached();
    redPoint->SetShown(redPointCollection || redPointAchievement);
    redPointSimgame->SetShown(MainCanvasControl::Instance()->red_IncubationRoom > 0);
}

}  // namespace myriad
