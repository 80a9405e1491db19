#pragma once

#include <memory>

#include "engine/core/template.h"
#include "minigames/explore/board/explore_events.h"
#include "minigames/explore/board/explore_log.h"
#include "minigames/explore/board/explore_moves.h"
#include "minigames/explore/board/explore_prizes.h"
#include "minigames/explore/board/explore_squares.h"
#include "minigames/explore/chests/explore_chests.h"
#include "minigames/explore/dice/auto_dice.h"
#include "minigames/explore/dice/dice_shop.h"
#include "minigames/explore/dice/explore_dice.h"
#include "minigames/explore/explore_choices.h"
#include "minigames/explore/explore_wheel.h"
#include "minigames/mini_game_root.h"

namespace myriad {

class LayerBetGame;

/// The explore board: dice move a ship over squares that pay money, points and dice, and points fill chests.
/// Each concern is a member with its own widgets; the root sets them up and passes the player's taps on.
class SimgameExploreControl final : public MiniGameRoot {
public:
    enum Code {
        kRoll = 0,
        kOpenGoldenPanel = 1,
        kOpenShop = 2,
        kWatchVideo = 3,
        kCloseShop = 4,
        kBuyDice = 5,
        kFewerDice = 11,
        kMoreDice = 12,
        kSpinWheel = 100,
    };
    enum DiceKind { kNormalDice = 0, kGoldenDice = 1 };

    explicit SimgameExploreControl(std::shared_ptr<ExploreChoices> choices) : choices(std::move(choices)) {}

    /// Takes a `Code` or `kLeave`.
    void OnClick(int code);
    /// Takes the next multiplier of a `DiceKind`.
    void OnClickDiceDouble(int code);
    /// A golden roll of `n` steps.
    void OnClickDice(int n) { dice.RollGolden(n); }
    void OnEventSlider(float value) { shop.Choose(value); }
    /// A touch beside the golden panel.
    void OnEventTriggerClick() { dice.gameObjectGolden->Hide(); }
    void OnToogleAutoDice(bool on);
    void OnToggleBetGame(bool on) { choices->IsOperationBetGame = on; }
    void OnToggleCrazyDice(bool on) { choices->IsOperationCrazyDice = on; }

    void OpenBoxGame() { chests.OpenPanel(); }
    void SwitchDoubleGameBox() { chests.NextBatchSize(); }
    void OnClickBoxGame(int idx) { chests.Open(idx); }

    /// Adds points and returns how many. With `canopen` a gain is multiplied by the roll and the video bonus,
    /// and while bets are on it goes to the bet panel, so that 0 is returned.
    std::int64_t AddGameScore(std::int64_t value, bool canopen);
    /// A text that floats up from a point of the canvas.
    void AddUINumbers(Vec2 position, std::string_view text);
    /// Whether the ship rests and no die is in the air.
    bool CanDice() const { return !moves.IsMoving() && !dice.IsRolling(); }
    bool IsBetOpen() const;
    /// The income per second, which is the base of all money prizes.
    const BigInteger& GameMOneySeconds() const { return PetEnginerSeconds; }

    const std::shared_ptr<ExploreChoices> choices;
    /// Dice that the latest roll staked. It multiplies money and points.
    std::int64_t gameSimgameExploreDouble = 0;

    ExploreSquares squares{*this};
    ExploreMoves moves{*this};
    ExplorePrizes prizes{*this};
    ExploreEvents events{*this};
    ExploreDice dice{*this};
    AutoDice autoDice{*this};
    DiceShop shop{*this};
    ExploreChests chests{*this};
    ExploreWheel wheel{*this};
    ExploreLog log;
    Ref<LayerBetGame> layerBetGame;

    Ref<Toggle> toggleBetGame;
    Ref<Text> textLevel, textIncome;
    Ref<Object> contentEffect;
    Template<Text> perfabUINumbers;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void updatePetEnginerSeconds();
    void AskToLeave();

    BigInteger PetEnginerSeconds;
};

}  // namespace myriad
