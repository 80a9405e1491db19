/*
 * Decides from the save and the pending event whether a marker is shown and what numbers it
 * carries. Refresh asks Holds first and goes on to Numbers only for a shown marker; the
 * explorePrize and exploreEvent set on the component choose the case in both.
 */
#include "minigames/explore/board/perfab_explore_event.h"

#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/save/save_game_explore.h"

namespace myriad {

using enum emExplorePrize;
using enum emExploreEvent;

void PerfabExploreEvent::Refresh(const SaveGameExplore& save, const ConfigGameExploreEvent* pending) {
    Owner().SetShown(Holds(save, pending));
    // This return also protects Numbers, which reads pending unchecked: an event marker is shown
    // only when Holds has found pending non-null and of the marker's kind.
    if (!Owner().IsShown()) return;
    if (const auto text = Numbers(save, pending)) textKey->SetText(*text);
}

bool PerfabExploreEvent::Holds(const SaveGameExplore& save, const ConfigGameExploreEvent* pending) const {
    switch (explorePrize) {
        case EP_Trigger_Score: return save.base_steps_score > 0;
        case EP_Trigger_Money: return save.base_steps_money > 0;
        case EP_Game_Dice: return save.isGameDiceBet;
        case EP_Score_Dice: return save.bet_score_dice > 0;
        case EP_Turntable: return !save.value_Turntable.IsZero();
        case EP_Event_Open: return pending != nullptr && pending->kind == exploreEvent;
        default: return false;
    }
}

std::optional<std::string> PerfabExploreEvent::Numbers(const SaveGameExplore& save,
                                                       const ConfigGameExploreEvent* pending) const {
    if (explorePrize == EP_Trigger_Score) return Format("累计积分<br>{0}", save.steps_score);
    if (explorePrize == EP_Trigger_Money) return Format("累计金钱<br>{0}", save.steps_money);
    if (explorePrize != EP_Event_Open) return std::nullopt;

    const int uses = pending->int_value2;
    // With an int_value2 of 5 and a gameEventValue of 2 the marker reads (3/5). The two Circle
    // kinds show int_value as a factor instead.
    const std::int64_t left = uses - save.gameEventValue;
    switch (exploreEvent) {
        case EE_Money_Double: return Format("事件<br>[金钱奖励]<br>({0}/{1})", left, uses);
        case EE_Score_Double: return Format("事件<br>[积分奖励]<br>({0}/{1})", left, uses);
        case EE_Money_Double_Circle: return Format("事件<br>[本轮金钱]<br>(X{0})", pending->int_value);
        case EE_Score_Double_Circle: return Format("事件<br>[本轮积分]<br>(X{0})", pending->int_value);
        default: return std::nullopt;
    }
}

}  // namespace myriad
