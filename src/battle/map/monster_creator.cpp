/*
 * Works out the health, power, rewards and count of one wave entry at a given level, with the
 * player's bonuses applied to the money. The result keeps pointers to the entry and its table row,
 * so both must outlive it.
 */
#include "battle/map/monster_creator.h"

#include "battle/battle_rules.h"
#include "engine/core/escape_controls.h"
#include "engine/core/log.h"

namespace myriad {
namespace {

std::int64_t ScoreAt(const ConfigMonsterWork& entry, std::int64_t level) {
    if (entry.score <= 0 && entry.scoreLevel <= 0) return 0;
    // With score 10, scoreLevel 2.5 and level 3 this is 10 + 7 = 17; a scoreLimitMax of 15 cuts it
    // to 15, and one of 0 sets no limit.
    const std::int64_t score =
        SaturatingAdd(entry.score, TruncateToInt64(entry.scoreLevel * static_cast<double>(level)));
    return entry.scoreLimitMax > 0 ? std::min(score, entry.scoreLimitMax) : score;
}

BigInteger MoneyAt(const ConfigMonsterWork& entry, std::int64_t level) {
    // At least 1, as a factor of 0 would wipe out the money.
    const BigInteger money = entry.ValueMoney(level) * std::max(Bonus().nEvolutionGameIntensity, 1);
    return RaiseByRate(money, Bonus().bigCollectionMoney);
}

}  // namespace

std::optional<MonsterCreator> MonsterCreator::For(const ConfigMonsterWork& entry, std::int64_t level) {
    const ConfigLodeItem* kind = MonsterTable().find(entry.name);
    if (kind == nullptr) {
        LogError("A wave names the monster {}, which is not in the table", EscapeControls(entry.name));
        return std::nullopt;
    }
    return MonsterCreator{.configMonsterWork = &entry,
                          .configLodeItem = kind,
                          .hp = entry.ValueHP(level),
                          .power = entry.ValueAttack(level),
                          .money = MoneyAt(entry, level),
                          .score = ScoreAt(entry, level),
                          .count = entry.ValueCount(level)};
}

}  // namespace myriad
