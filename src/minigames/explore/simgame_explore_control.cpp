/*
 * Joins the parts of the explore board into one game: the start prepares them in turn, each frame
 * refreshes what they show, and taps go to the part that acts on them. Points added through
 * AddGameScore are either banked or handed to the bet panel as a stake. The income behind the
 * money prizes is worked out once, at the start, and only read after that.
 */
#include "minigames/explore/simgame_explore_control.h"

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/explore/chests/chest_points.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/layer_bet_game.h"
#include "minigames/pet_income.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {

void SimgameExploreControl::OnStart() {
    MiniGameRoot::OnStart();
    toggleBetGame->SetOnSilently(choices->IsOperationBetGame);
    autoDice.SetUp();
    dice.SetUp();
    squares.SetUp();
    events.LoadGameEvent();
    for (const SaveGameExploreEvent& entry : ExploreSave().listEvent) log.AddBoardText(entry);
    // Comes before the moves resume, because money prizes are reckoned from this income and it is
    // unset until here.
    updatePetEnginerSeconds();

    moves.Resume();
    // A saved wheel value brings the wheel back only if Resume has left the ship at rest.
    if (!moves.IsMoving() && !ExploreSave().value_Turntable.IsZero()) wheel.Show();
}

void SimgameExploreControl::OnFrame() {
    // Without network time no day is begun.
    if (MainCanvasControl::isNetworkTime()) BeginExploreDay(MainCanvasControl::NowTime());
    autoDice.Update();

    // Waves count from 0, so wave 0 is shown as level 1.
    textLevel->SetText(Format("关卡信息: 第 {0} 关", GameState().gameWave() + 1));
    // As the prizes pay it: with the money multiplier.
    textIncome->SetText(Format("<sprite=0>收益:{0}/秒",
                               BigIntegerExtends::BToSW(GameState().MoneyReward(PetEnginerSeconds))));
    dice.Refresh();
    shop.Refresh();
    chests.Refresh();
    events.RefreshMarkers();
}

void SimgameExploreControl::OnDestroy() {
    chests.CutBatchShort();
    MiniGameRoot::OnDestroy();
}

void SimgameExploreControl::updatePetEnginerSeconds() {
    PetEnginerSeconds = GameState().moneySeconds() + MoneySecondsOfPets();
}

// The click sounds before the code is looked at, so a code without a case is heard but does
// nothing.
void SimgameExploreControl::OnClick(int code) {
    AudioEffectManager::PlayTop("button");
    switch (code) {
        case kRoll: dice.Roll(); break;
        case kOpenGoldenPanel: dice.OpenGoldenPanel(); break;
        case kOpenShop: shop.Open(); break;
        case kWatchVideo: MainCanvasControl::PlayAD(ClaimDiceVideoBonus); break;
        case kCloseShop: shop.Close(); break;
        case kBuyDice: shop.Buy(); break;
        case kFewerDice: shop.Nudge(-1); break;
        case kMoreDice: shop.Nudge(1); break;
        case kSpinWheel: wheel.Spin(); break;
        case kLeave: AskToLeave(); break;
    }
}

void SimgameExploreControl::AskToLeave() {
    if (CanDice()) return Leave();
    MainCanvasControl::Confirm(Bound(*this, &SimgameExploreControl::Leave), "退出小游戏",
                               "您确定退出星际探索小游戏吗?");
}

// Ignored, without a sound, while a die is in the air or the ship moves.
void SimgameExploreControl::OnClickDiceDouble(int code) {
    if (!CanDice()) return;
    AudioEffectManager::PlayTop("button");
    if (code == kGoldenDice) {
        dice.NextGoldenMultiplier();
    } else {
        dice.NextMultiplier();
    }
}

// Switching on only stores the choice and rolls nothing here.
void SimgameExploreControl::OnToogleAutoDice(bool on) {
    choices->IsOperationAutoDice = on;
    if (!on) autoDice.Stop();
}

// Losses, and gains without `canopen`, are banked as given. A value of 0 makes the sound but shows
// no text.
std::int64_t SimgameExploreControl::AddGameScore(std::int64_t value, bool canopen) {
    const bool isPrize = value > 0 && canopen;
    if (isPrize) value = MultipliedPoints(value, gameSimgameExploreDouble);
    AudioEffectManager::PlayTop("eranpoint");
    if (isPrize && choices->IsOperationBetGame) {
        // The stake is the multiplied gain, and nothing has been banked yet when 0 is returned.
        layerBetGame->OpenScore(value);
        return 0;
    }
    const Vec2 counter = chests.textScore->Owner().WorldPosition();
    if (value > 0) AddUINumbers(counter, Format("+{0}", value));
    // Negated as a BigInteger, since the lowest 64-bit value has no positive counterpart.
    if (value < 0) AddUINumbers(counter, Format("<color=#d23d3d>-{0}</color>", -BigInteger(value)));
    BankPoints(value);
    return value;
}

void SimgameExploreControl::AddUINumbers(Vec2 position, std::string_view text) {
    perfabUINumbers.Create(*contentEffect, position).SetText(text);
}

bool SimgameExploreControl::IsBetOpen() const { return layerBetGame->Owner().IsShown(); }

}  // namespace myriad
