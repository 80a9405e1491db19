#pragma once

#include "engine/core/ref.h"

namespace myriad {

class Button;
class Object;
class SimgameExploreControl;
class Slider;
class Text;

/// The panel that sells dice for essence.
class DiceShop {
public:
    explicit DiceShop(SimgameExploreControl& board) : board(board) {}

    void Open();
    void Close();
    void Refresh();
    /// Takes the slider's value.
    void Choose(float value);
    /// Moves the slider by a number of dice.
    void Nudge(int change);
    void Buy();

    Ref<Object> gameObjectShop;
    Ref<Slider> sliderBuyDice;
    Ref<Text> textBuyCount, textBuyPrice;
    Ref<Button> buttonBuyDice;

private:
    void FitSlider();

    SimgameExploreControl& board;
    int countBuyDice = 0;
};

}  // namespace myriad
