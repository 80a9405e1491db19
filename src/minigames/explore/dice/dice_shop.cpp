/*
 * Sells dice for essence through a panel with a slider. The slider's value reaches countBuyDice
 * through Choose, and Refresh and Buy work from that count. The slider's range is fitted on
 * opening and after each purchase.
 */
#include "minigames/explore/dice/dice_shop.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void DiceShop::Open() {
    sliderBuyDice->SetValue(0);
    FitSlider();
    gameObjectShop->Show();
    // Has to follow Show, because Refresh returns at once while the panel is hidden.
    Refresh();
}

void DiceShop::Close() { gameObjectShop->Hide(); }

void DiceShop::Refresh() {
    if (!gameObjectShop->IsShown()) return;
    textBuyCount->SetText(Format("兑换数量:{0}个", countBuyDice));
    textBuyPrice->SetText(Format("<sprite=1>{0}", BigIntegerExtends::BToS(DicePrice(countBuyDice))));
    buttonBuyDice->SetInteractable(countBuyDice > 0);
}

// The 0.1 makes up for a slider value just under a whole number: 2.9999 would be cut to 2, but now
// gives 3.
void DiceShop::Choose(float value) { countBuyDice = TruncateToInt(value + 0.1); }

void DiceShop::Nudge(int change) {
    sliderBuyDice->SetValue(sliderBuyDice->Value() + static_cast<float>(change));
}

void DiceShop::Buy() {
    if (countBuyDice <= 0) return;
    if (!BuyDice(countBuyDice)) return MainCanvasControl::IPopText("<sprite=1>不足");
    AudioEffectManager::PlayTop("buydice");
    board.AddUINumbers(board.dice.textGames->Owner().WorldPosition(),
                       Format("<color=white>+{0}</color>", countBuyDice));
    // The purchase has used up essence, so the old upper end may be more than the player can still
    // pay for.
    FitSlider();
}

void DiceShop::FitSlider() { sliderBuyDice->SetRange(0, static_cast<float>(MostDiceOffered())); }

}  // namespace myriad
