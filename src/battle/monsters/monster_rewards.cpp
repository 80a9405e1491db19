/*
 * Pays for a monster when `MonsterHealth::Fall` calls for it, in one of three ways: as a seed, an
 * ordinary monster or a boss. Money passes through `PayMoney`, which credits the global state at
 * once, so the callers use its result just to show or tally the sum.
 */
#include "battle/monsters/monster_rewards.h"

#include "battle/battle_rules.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"

namespace myriad {

void MonsterRewards::PaySeed() {
    if (money.Sign() <= 0) return;
    monster.homeMap->effects.AddWorldMoney(monster.Position(), PayMoney());
    GameState().updateMoneySeconds(money);
    // The floor keeps a small reward from vanishing: 100 leaves 50, and 1 leaves 1, not 0.
    money = AtLeastOne(money / 2);
}

void MonsterRewards::PayOrdinary() {
    PerfabHomeMap& map = *monster.homeMap;
    if (money.Sign() > 0) {
        const BigInteger paid = PayMoney();
        map.effects.AddWorldMoney(monster.Position(), paid);
        GameState().updateMoneySeconds(paid);
    }
    map.drops.OnMonsterUpgradeChip(monster);
    if (Chance(PercentDrop())) map.drops.AddDropItem(monster.Position());
}

void MonsterRewards::PayBoss() {
    PerfabHomeMap& map = *monster.homeMap;
    GlobalRole& state = GameState();
    if (money.Sign() > 0) map.award.AddGameAwardMoney(PayMoney());
    if (score > 0) {
        const std::int64_t essence = state.DoubleValueScore(score);
        map.award.AddGameAwardScore(essence);
        state.AddScore(essence);
        std::int64_t& best = state.dataSave.saveGameBase.secondsScore;
        // Keeps the best single payment, not a sum: 40 after 55 leaves 55.
        best = std::max(best, essence);
    }
    // A bonus of 0 counts as 1. A chance of 300 with a bonus of 2 gives 600 per 10000, or 6%.
    if (Chance(SaturatingMultiply(PercentDrop(), std::max<std::int64_t>(Bonus().gBufferDropPercentX, 1))))
        map.award.AddGameAwardEquipt();
    map.award.AddPet();
    map.drops.OnMonsterUpgradeChip(monster);
}

BigInteger MonsterRewards::PayMoney() const {
    const BigInteger paid = GameState().MoneyReward(money);
    GameState().AddMoney(paid);
    return paid;
}

std::int64_t MonsterRewards::PercentDrop() const {
    return std::int64_t{monster.Kind().drop_percent} + Bonus().nEvolutionDropPercent;
}

}  // namespace myriad
