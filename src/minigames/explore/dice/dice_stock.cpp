/*
 * Holds the rules for the stocks of dice, their price and the daily video bonus. Nothing is cached
 * here: the functions work directly on the saved game, so a change shows at the next read.
 */
#include "minigames/explore/dice/dice_stock.h"

#include "engine/core/random.h"
#include "foundation/numbers/arithmetic.h"
#include "minigames/explore/explore_data.h"

namespace myriad {
namespace {

enum MissionDiceKind { kOrdinary = 1, kGolden = 2 };

// Keeps the stock between 0 and the type's maximum. A spend is reported to the missions in full
// even when the stock was smaller: 3 dice and a value of -5 leave 0 and report 5.
void AddDice(std::int64_t& stock, std::int64_t value, MissionDiceKind kind) {
    stock = std::max<std::int64_t>(SaturatingAdd(stock, value), 0);
    if (value < 0) GameState().MissionDices(kind, SaturatingSubtract(0, value));
}

}  // namespace

// The upper bound is exclusive, hence the 1 added.
int RollDie() { return RuleRandom().Range(1, kDieFaces + 1); }

void AddGameCount(std::int64_t value) { AddDice(ExploreSave().games, value, kOrdinary); }

void AddFreeGameCount(std::int64_t value) { AddDice(ExploreSave().diceAD, value, kGolden); }

BigInteger DicePrice(int count) { return BigInteger(ExploreTable().dicePrice) * count; }

int MostDiceOffered() {
    const int affordable = (GameState().score() / DicePrice(1)).ToInt();
    // Goes from the largest step down, so the first hit is the largest: 25,000 affordable dice
    // give an offer of 10,000, while 640 pass every step and are offered as they are.
    for (const int round : {1'000'000, 100'000, 10'000, 1'000}) {
        if (affordable > round) return round;
    }
    return std::max(affordable, 0);
}

bool BuyDice(int count) {
    const BigInteger price = DicePrice(count);
    // The count needs its own test, since a negative one gives a negative price, which would pass
    // the comparison and add essence.
    if (count <= 0 || GameState().score() < price) return false;
    GameState().AddScore(-price);
    AddGameCount(count);
    return true;
}

bool CanWatchDiceVideo() { return ExploreSave().lookADs < ExploreTable().LookADDays; }

void ClaimDiceVideoBonus() {
    if (!CanWatchDiceVideo()) return;
    SaveGameExplore& save = ExploreSave();
    ++save.lookADs;
    save.diceAD += ExploreTable().DiceFreesAdds;
    save.gameDoubleAD += ExploreTable().countADDouble;
}

void SpendVideoBoost(std::int64_t stake) {
    std::int64_t& boosted = ExploreSave().gameDoubleAD;
    // A stake larger than the remainder just empties it: 20 boosted rolls less a stake of 50 leave
    // 0.
    boosted = std::max<std::int64_t>(boosted - stake, 0);
}

void BeginExploreDay(DateTime now) {
    SaveGameExplore& save = ExploreSave();
    if (!GameState().dataSave.zone.IsNewDay(now, save.time)) return;
    // Storing the time makes later calls on the same day return above, so the counters restart
    // once a day.
    save.time = now.ToTicks();
    save.lookADs = 0;
    save.countScoreDice = 0;
}

}  // namespace myriad
