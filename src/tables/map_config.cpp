/*
 * Turns loaded map rows into monster counts, strength, money and plans for a given level. Large
 * values grow linearly and then by leaps, while counts grow linearly up to a cap. `init` must run
 * once the monster lists are filled, because `find` looks only in the index built here.
 */
#include "tables/map_config.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

constexpr std::int64_t kLastLinearLevel = 30000;
constexpr std::int64_t kLevelsPerLeap = 2000;
constexpr int kStrengthLeap = 100;
constexpr int kMoneyLeap = 50;

/// `perLevel` x level, and x `leap` for every 2000 levels past the linear ones.
BigInteger Grown(const BigInteger& perLevel, std::int64_t level, int leap) {
    const BigInteger linear = perLevel * level;
    if (level <= kLastLinearLevel) return linear;
    // Only whole leaps count: level 31999 has none, level 34000 has two, so its strength is linear
    // x 100 x 100.
    const std::int64_t leaps = (SaturateToInt(level) - kLastLinearLevel) / kLevelsPerLeap;
    return linear * BigInteger::Pow(leap, static_cast<unsigned>(leaps));
}

BigInteger Strength(const BigInteger& perLevel, std::int64_t level, std::int64_t money) {
    return Grown(perLevel, level, kStrengthLeap) + (level > kLastLinearLevel ? money : 0);
}

// The growth is truncated: 10 with 0.1 per level gives 15 at level 57, from 5.7.
std::int64_t CountAtLevel(std::int64_t first, double perLevel, std::int64_t level, std::int64_t most) {
    return std::min(SaturatingAdd(first, TruncateToInt64(perLevel * static_cast<double>(level))), most);
}

}  // namespace

void ConfigLodeData::init() {
    mapMonster.Clear();
    for (auto* table : {&BossLodeTrees, &lodeTrees}) {
        for (ConfigLodeItem& monster : *table) {
            // The list that holds a row decides this, whatever value it had.
            monster.isBoss = table == &BossLodeTrees;
            mapMonster.Add(monster.name, monster);
        }
    }
}

std::int64_t ConfigMonsterWork::ValueCount(std::int64_t level) const {
    // A `countMax` not above `count` turns growth off: 5 with 0 stays 5.
    return count >= countMax ? count : CountAtLevel(count, countLevel, level, countMax);
}

BigInteger ConfigMonsterWork::ValueHP(std::int64_t level) const {
    return Strength(wave_hp_percent, level, money);
}

BigInteger ConfigMonsterWork::ValueAttack(std::int64_t level) const {
    return Strength(wave_power_percent, level, money);
}

BigInteger ConfigMonsterWork::ValueMoney(std::int64_t level) const {
    return Grown(moneyLevel, level, kMoneyLeap) + money;
}

std::int64_t ConfigMonsterWave::GameTotalScene(std::int64_t mapLevel) const {
    // Here the cap wins: 30 with a cap of 20 gives 20.
    if (totalScene >= totalSceneMax) return totalSceneMax;
    return CountAtLevel(totalScene, totalSceneLevel, mapLevel, totalSceneMax);
}

const ConfigStringOrderValue* ConfigMonsterLevel::RandomPet() const { return DrawByOrder(listPets); }

const ConfigStringOrderValue* ConfigMonsterLevel::RandomPetX2() const {
    return DrawByWeight(listPets, [](const ConfigStringOrderValue& row) {
        // Weights of 60 for no egg and 40 for an egg become 60 and 80.
        return row.name.empty() ? row.order : SaturatingMultiply(row.order, 2);
    });
}

const ConfigMonsterLevel* ConfigMap::FindMonsterLevel(std::int64_t level) const {
    // A negative remainder would index before the array.
    if (level < 0) return nullptr;
    const std::vector<ConfigMonsterLevel>* const plans[] = {
        &configMapFireData.treesMonsterLevel, &configMapForestData.treesMonsterLevel,
        &configMapDesertData.treesMonsterLevel, &configMapIceData.treesMonsterLevel};
    return RowAt(*plans[level % std::ssize(plans)], 0);
}

}  // namespace myriad
