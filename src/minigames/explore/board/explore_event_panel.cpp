/*
 * Shows the card of an event or prize and lets a touch close it only after the clip has sent its
 * event, which each opening waits for afresh by clearing `timeLive`.
 */
#include "minigames/explore/board/explore_event_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace myriad {

void ExploreEventPanel::OnWake() {
    animator->onEvent = [this](int) { timeLive = true; };
}

void ExploreEventPanel::OpenEventPanel(Look look, std::string_view name, std::string_view icon,
                                       std::string_view info) {
    timeLive = false;
    // Both lists are indexed by `Look`, so each needs an entry for either value.
    for (const Look each : {kEvent, kJackpot}) {
        gameObjectBG_A[each]->SetShown(each == look);
        gameObjectBG_B[each]->SetShown(each == look);
    }
    imageEvent->SetSprite(icon);
    textEventName->SetText(name);
    textEventInfo->SetText(info);
    Owner().Show();
    animator->Play("show");
}

void ExploreEventPanel::OnEventTriggerGame() {
    if (timeLive) Owner().Hide();
}

}  // namespace myriad
