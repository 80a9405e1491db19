/*
 * Keeps the collection tab's counters and red points current and passes its clicks to the main
 * canvas, which opens the page. Totals and flags are copied to the widgets every frame, while the
 * heavier refresh happens when the tab is enabled.
 */
#include "ui/screens/collection/layer_collection.h"

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/layer_switch_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void LayerCollection::OnClick(int code) { MainCanvasControl::Instance()->OpenCollectionTop(code); }

void LayerCollection::OnEnable() {
    // OnFrame only reads the stored count of owned cards, so it is recounted here before the tab
    // displays it.
    GameState().CountOwnCollection();
    // An evolution or a dismissal can take back the levels that lit an achievement's red point.
    MainCanvasControl::ICheckRed();
}

void LayerCollection::OnFrame() {
    const GlobalRole& state = GameState();
    const RoleAchievement& achievements = state.roleAchievement;
    textAchievement->SetText(
        Format("{0}/{1}", achievements.CountsOwnAchievement(), achievements.CountsAchievement()));
    textCollection->SetText(Format("{0}/{1}", state.CountsOwnCollection, state.CountsCollection()));

    const LayerSwitchControl& tabBar = *MainCanvasControl::Instance()->layerSwitchControl;
    redPointAchievement->SetShown(tabBar.redPointAchievement);
    redPointCollection->SetShown(tabBar.redPointCollection);
}

}  // namespace myriad
