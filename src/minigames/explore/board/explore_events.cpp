/*
 * Applies the board's random events and keeps the one that lasts. OpenEvent shows the card, then
 * Apply either acts at once through the prizes, moves and squares or makes the event pending. A
 * pending event is held twice, as a key in the save and as a pointer to its row, and MakePending
 * and ClearPending change both together. Later rolls and payments ask StepsOfRoll, UseMoneyFactor
 * and UsePointsFactor for its effect, and asking can use it up.
 */
#include "minigames/explore/board/explore_events.h"

#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/board/perfab_block.h"
#include "minigames/explore/board/perfab_explore_event.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

using enum emExploreEvent;

void ExploreEvents::LoadGameEvent() {
    // IsPending looks at the pointer alone, so a saved event has no effect until this has run.
    configGameExploreEvent = ExploreTable().findEvent(ExploreSave().gameEvent);
}

void ExploreEvents::OpenEvent(const ConfigGameExploreEvent* event) {
    if (event == nullptr || event->kind == EE_None) return;
    AudioEffectManager::PlayTop("tigevent");
    panel->OpenEventPanel(ExploreEventPanel::kEvent, event->key, event->icon, event->note);
    Apply(*event);
}

void ExploreEvents::RefreshMarkers() {
    for (const auto& marker : treesExploreEvent) marker->Refresh(ExploreSave(), configGameExploreEvent);
}

void ExploreEvents::Apply(const ConfigGameExploreEvent& event) {
    ExplorePrizes& prizes = board.prizes;
    const int value = event.int_value;
    switch (event.kind) {
        case EE_None: break;
        case EE_Dice_Add: AddGameCount(1); break;
        // With `retain` the move goes ahead whatever length is saved, and no bets are settled on
        // it.
        case EE_Run: board.moves.Run(value, true); break;
        case EE_RunTo: Warp(event); break;
        case EE_Score_Add: board.AddGameScore(value, true); break;
        // Widened before the sign changes, so that even the lowest int can be negated.
        case EE_Score_Lose: board.AddGameScore(-std::int64_t{value}, true); break;
        case EE_Money_Add:
            MainCanvasControl::IPopText(
                Format("触发[奖励金钱事件]:+{0}<sprite=0>",
                       BigIntegerExtends::BToS(prizes.ShowerMoney(prizes.Income(value)))));
            break;
        // AddMoney multiplies only sums above zero, so a loss is taken as it is.
        case EE_Money_Lose: prizes.AddMoney(-prizes.Income(value)); break;
        case EE_Money_Games: PayForOddDice(value); break;
        case EE_Score_Games: PayForEvenDice(value); break;
        case EE_FreeDice_Games:
            // Zero counts as even here, whereas PayForEvenDice wants at least one die.
            if (ExploreSave().games % 2 == 0) AddFreeGameCount(1);
            break;
        case EE_Money_Double:
        // Starts the count of uses that UseFactor keeps. The kinds below are not counted and leave
        // it alone.
        case EE_Score_Double: ExploreSave().gameEventValue = 0; [[fallthrough]];
        case EE_Single_Double:
        case EE_Money_Double_Circle:
        case EE_Score_Double_Circle: MakePending(event); break;
    }
}

void ExploreEvents::PayForOddDice(int rate) {
    if (ExploreSave().games % 2 != 1) return;
    const BigInteger paid = board.prizes.ShowerMoney(board.prizes.Income(rate));
    MainCanvasControl::IPopText(
        Format("触发[奖励金钱事件]:获取{0}{1}", BigIntegerExtends::BToS(paid), GlobalRole::M));
}

void ExploreEvents::PayForEvenDice(int points) {
    if (const std::int64_t held = ExploreSave().games; held < 1 || held % 2 != 0) return;
    const std::int64_t added = board.AddGameScore(points, true);
    if (added > 0) MainCanvasControl::IPopText(Format("触发[奖励积分事件]:获取{0}积分", added));
}

void ExploreEvents::Warp(const ConfigGameExploreEvent& event) {
    PerfabBlock* target = board.squares.Find(event.string_value);
    if (target == nullptr) return;
    // A jump does not pass through the routine that pays for the starting point, so that is done
    // below. The target's own prize is not paid.
    board.moves.JumpTo(*target);
    if (target->isStartingPoint) board.prizes.RoadStartPoint();
}

int ExploreEvents::StepsOfRoll(int pips) {
    // The event lasts for one roll, which becomes 1 step when odd and 2 when even: 5 gives 1, 4
    // gives 2.
    if (!IsPending(EE_Single_Double)) return pips;
    ClearPending();
    return pips % 2 != 0 ? 1 : 2;
}

int ExploreEvents::UseMoneyFactor() { return UseFactor(EE_Money_Double, EE_Money_Double_Circle); }

int ExploreEvents::UsePointsFactor() { return UseFactor(EE_Score_Double, EE_Score_Double_Circle); }

int ExploreEvents::UseFactor(emExploreEvent counted, emExploreEvent forLap) {
    if (!IsPending(counted) && !IsPending(forLap)) return 1;
    // Taken before ClearPending sets the pointer to null; the row itself stays, so `int_value` can
    // still be read.
    const ConfigGameExploreEvent& event = *configGameExploreEvent;
    // Each call spends one use, so ask only when paying. With `int_value` 3 and `int_value2` 2,
    // two payments are tripled: the count goes to 1, then to 2, which clears the event.
    if (event.kind == counted && ++ExploreSave().gameEventValue >= event.int_value2) ClearPending();
    return event.int_value;
}

void ExploreEvents::EndLap() {
    // Only the lap kinds end here; a counted one goes on into the next lap.
    if (IsPending(EE_Money_Double_Circle) || IsPending(EE_Score_Double_Circle)) ClearPending();
}

void ExploreEvents::MakePending(const ConfigGameExploreEvent& event) {
    ExploreSave().gameEvent = event.key;
    // The address is kept, so the event must be a row that outlives this call, not a temporary.
    configGameExploreEvent = &event;
}

void ExploreEvents::ClearPending() {
    ExploreSave().gameEvent.clear();
    configGameExploreEvent = nullptr;
}

bool ExploreEvents::IsPending(emExploreEvent kind) const {
    return configGameExploreEvent != nullptr && configGameExploreEvent->kind == kind;
}

}  // namespace myriad
