/*
 * Pays what a square, a lap or a bet is worth. Squares come in through OnEventEnd, laps through
 * RoadStartPoint, and new rolls through SettleBets before the ship sets off. Some squares pay
 * nothing at once but leave a trigger or a bet in the save, which one of the later calls settles
 * and clears. Money goes through AddMoney, which applies the multipliers, and points through the
 * board's AddGameScore.
 */
#include "minigames/explore/board/explore_prizes.h"

#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/board/perfab_block.h"
#include "minigames/explore/dice/dice_stock.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "tables/row_access.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr auto Toast = MainCanvasControl::IPopText;
constexpr auto BToS = BigIntegerExtends::BToS;

void StartTrigger(std::int64_t& base, std::int64_t& moves, int value) {
    // A trigger that is still running keeps its value and its count, so landing on another of its
    // kind changes nothing.
    if (base != 0) return;
    base = value;
    moves = 0;
}

}  // namespace

void ExplorePrizes::OnEventEnd(const PerfabBlock& square) {
    // The box comes on top of the square's own prize, and also on a square that has none.
    if (square.key == ExploreSave().supplyBox_block) {
        AddGameCount(1);
        Toast("拾取补给箱,骰子数+1");
        board.squares.RandomSupplyBox();
    }
    // When Unlock returns true, the landing is used up by that and pays no prize.
    if (square.gameExploreBlock == nullptr || board.squares.Unlock(square)) return;
    Apply(square, *square.gameExploreBlock);
}

void ExplorePrizes::Apply(const PerfabBlock& square, const ConfigGameExploreBlock& prize) {
    SaveGameExplore& save = ExploreSave();
    const int value = prize.int_value;
    switch (prize.kind) {
        using enum emExplorePrize;
        case EP_None:
        case EP_Block_Dice: break;
        case EP_Money: BlockMoney(value); break;
        case EP_Box_Score: BlockBoxScore(value); break;
        case EP_Trigger_Score: StartTrigger(save.base_steps_score, save.steps_score, value); break;
        case EP_Trigger_Money: StartTrigger(save.base_steps_money, save.steps_money, value); break;
        // This and the next case only note a bet; the next new roll settles it in SettleBets.
        case EP_Game_Dice: save.isGameDiceBet = true; break;
        case EP_Score_Dice: save.bet_score_dice = value; break;
        case EP_Turntable: DrawSector(); break;
        case EP_Block_Lock: board.squares.RandomLockBlock(square); break;
        case EP_Game_Add: AddGameCount(1); break;
        case EP_Event_Open: board.events.OpenEvent(square.RandEvent()); break;
        case EP_Back_Start: Resupply(value); break;
        case EP_Money_Box_Score:
            BlockMoney(value);
            // The small addition guards against a value held just below a whole number: 2.9999
            // becomes 3.0099 and gives 3 points, not 2.
            BlockBoxScore(TruncateToInt(prize.float_value + 0.01));
            break;
    }
}

void ExplorePrizes::BlockMoney(int rate) {
    const BigInteger money = Income(rate);
    // Leaves before UseMoneyFactor is asked, so a payment of nothing does not spend a use of the
    // pending event.
    if (money <= 0) return;
    Toast(Format("<sprite=0>+{0}", BToS(ShowerMoney(money * board.events.UseMoneyFactor()))));
}

void ExplorePrizes::BlockBoxScore(int points) {
    // Widened first, so that the product is not worked out in int.
    board.AddGameScore(std::int64_t{points} * board.events.UsePointsFactor(), true);
}

void ExplorePrizes::Resupply(int rate) {
    BigInteger money = Income(rate);
    if (money > 0) money = ShowerMoney(money);
    // One less than the multiplier but at least one: 5 gives 4 dice, and 2, 1 or 0 give 1. They
    // are given even when there is no income.
    const std::int64_t dice = std::max<std::int64_t>(board.gameSimgameExploreDouble - 1, 1);
    AddGameCount(dice);
    Toast(Format("回到起点,后勤补给:骰子数+{0},+{1}<sprite=0>", dice, BToS(money)));
}

void ExplorePrizes::DrawSector() {
    const ConfigGameExploreTurntable* sector = DrawByOrder(ExploreTable().TurntableTrees);
    if (sector == nullptr) return;
    // The sector's value multiplies the income per second directly; it is not a rate of the kind
    // that Income takes.
    const BigInteger paid = ShowerMoney(board.GameMOneySeconds() * sector->value);
    board.events.panel->OpenEventPanel(
        ExploreEventPanel::kJackpot, "宇宙星盘", ExploreTable().iconTurntable,
        Format("宇宙转盘：获得【{0}】倍的超大金钱奖励！<br><sprite=0>{1}", sector->value, BToS(paid)));
}

void ExplorePrizes::RoadOneStep() {
    SaveGameExplore& save = ExploreSave();
    if (save.base_steps_score > 0) ++save.steps_score;
    if (save.base_steps_money > 0) ++save.steps_money;
}

void ExplorePrizes::RoadStartPoint() {
    SaveGameExplore& save = ExploreSave();
    if (save.base_steps_score > 0) {
        // A base of 50 after 12 moves asks for 600 points. A product too large for the type stops
        // at its limit instead of wrapping round.
        const std::int64_t points =
            board.AddGameScore(SaturatingMultiply(save.steps_score, save.base_steps_score), true);
        if (points > 0) Toast(Format("触发累计奖励积分+{0}", points));
        // A base of 0 is what lets StartTrigger accept the next trigger.
        save.base_steps_score = save.steps_score = 0;
    }
    if (save.base_steps_money > 0) {
        // Made a BigInteger before multiplying, so the product cannot overflow 64 bits.
        const BigInteger paid = ShowerMoney(Income(BigInteger(save.base_steps_money) * save.steps_money));
        Toast(Format("触发累计奖励<sprite=0>+{0}", BToS(paid)));
        save.base_steps_money = save.steps_money = 0;
    }
    // Ends the lap's event even when no trigger was running.
    board.events.EndLap();
}

ExplorePrizes::Bets ExplorePrizes::SettleBets(int pips) {
    SaveGameExplore& save = ExploreSave();
    // Reads and clears the bet in one step, so that it counts for a single roll.
    if (std::exchange(save.isGameDiceBet, false)) SettleParityBet(pips);
    if (save.bet_score_dice <= 0) return Bets::kSettled;

    const std::int64_t pointsPerPip = std::exchange(save.bet_score_dice, 0);
    SpendVideoBoost(board.gameSimgameExploreDouble);
    const std::int64_t points = board.AddGameScore(SaturatingMultiply(pointsPerPip, pips), true);
    // Tells Run to hold the ship until the panel calls back. The toast is left out in that case.
    if (board.IsBetOpen()) return Bets::kPlayerBets;
    if (points > 0) Toast(Format("[骰子星球]:骰子点数{0},积分奖励{1}", pips, points));
    return Bets::kSettled;
}

void ExplorePrizes::SettleParityBet(int pips) {
    if (pips % 2 != 0) {
        // A die is taken only while there is one.
        if (ExploreSave().games > 0) AddGameCount(-1);
        return Toast(Format("[奇点陷阱]:骰子点数{0},骰子数-1", pips));
    }
    // Half the multiplier, rounded down, but at least one: 5 gives 2, and 1 or 0 give 1.
    const std::int64_t dice = std::max<std::int64_t>(board.gameSimgameExploreDouble / 2, 1);
    AddGameCount(dice);
    Toast(Format("[奇点陷阱]:骰子点数{0},骰子数+{1}", pips, dice));
}

BigInteger ExplorePrizes::Income(const BigInteger& rate) const {
    return ApplyRate(board.GameMOneySeconds(), rate);
}

BigInteger ExplorePrizes::AddMoney(BigInteger money) {
    // Only gains are multiplied. With a multiplier of 3 and a `valueADDouble` of 2, 100 becomes
    // 600 while a boost is held; a loss of 100 stays 100.
    if (money > 0) {
        money *= std::max<std::int64_t>(board.gameSimgameExploreDouble, 1);
        if (ExploreSave().gameDoubleAD > 0) money *= ExploreTable().valueADDouble;
    }
    AudioEffectManager::PlayTop("obmoney");
    // Callers show this result in their toasts rather than the sum they passed in, which lacks the
    // multipliers.
    return PayExploreMoney(money);
}

BigInteger ExplorePrizes::ShowerMoney(const BigInteger& money) {
    // The coins start from the ship, so `role` must be set before any prize is paid this way.
    MainCanvasControl::IAddMoneyRunner(board.moves.role->WorldPosition(), kCoinsPerPrize);
    return AddMoney(money);
}

}  // namespace myriad
