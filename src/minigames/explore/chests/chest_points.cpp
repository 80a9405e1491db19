#include "minigames/explore/chests/chest_points.h"

#include <algorithm>

#include "foundation/numbers/arithmetic.h"
#include "foundation/random/random_weight_helper.h"
#include "minigames/explore/explore_data.h"

namespace myriad {
namespace {

constexpr int kKinds = ConfigGameExploreConfig::kChestKinds;
/// Beyond so many chests at once the kinds are no longer drawn, but dealt out in proportion to their weights.
constexpr int kMostDraws = 100'000;

using ChestCounts = std::array<std::int64_t, kKinds>;

const ConfigTreasureChest& Chest(int kind) { return ExploreTable().treesTreasureChest[kind]; }

/// Without any weight in the table, every chest is of the first kind.
std::array<int, kKinds> KindWeights() {
    std::array<int, kKinds> weights{};
    for (int kind = 0; kind < kKinds; ++kind) weights[kind] = std::max(Chest(kind).order, 0);
    if (std::ranges::max(weights) == 0) weights.front() = 1;
    return weights;
}

/// Spends all of `points` but about the price of one chest of each kind.
void DealOut(std::int64_t& points, ChestCounts& completed) {
    const auto weights = KindWeights();
    BigInteger weightedPrice;
    for (int kind = 0; kind < kKinds; ++kind) weightedPrice += BigInteger(Chest(kind).score) * weights[kind];
    const BigInteger budget = points;
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::int64_t count = (budget * weights[kind] / weightedPrice).ToInt64();
        completed[kind] += count;
        points -= count * Chest(kind).score;
    }
}

/// Spends the saved points on one chest after the other.
ChestCounts CompleteChests(SaveGameExplore& save) {
    WeightSections nextKinds;
    for (const int weight : KindWeights()) nextKinds.Add(weight);
    ChestCounts completed{};
    int& kind = save.idxTreasureChest;
    for (std::int64_t draws = 1; save.score >= Chest(kind).score; ++draws) {
        ++completed[kind];
        save.score -= Chest(kind).score;
        kind = static_cast<int>(nextKinds.Draw().value());
        if (draws % kMostDraws == 0) DealOut(save.score, completed);
    }
    return completed;
}

}  // namespace

std::int64_t MultipliedPoints(std::int64_t points, std::int64_t stake) {
    points = SaturatingMultiply(points, std::max<std::int64_t>(stake, 1));
    const std::int64_t boosted = ExploreSave().gameDoubleAD;
    const int factor = ExploreTable().valueADDouble;
    if (boosted <= 0) return points;
    if (boosted >= stake) return SaturatingMultiply(points, factor);
    const double bonus = static_cast<double>(boosted) * factor / static_cast<double>(stake);
    return TruncateToInt64(static_cast<double>(points) * (1 + bonus));
}

void BankPoints(std::int64_t points) {
    SaveGameExplore& save = ExploreSave();
    save.score = std::max<std::int64_t>(SaturatingAdd(save.score, points), 0);
    const ChestCounts completed = CompleteChests(save);
    for (int kind = 0; kind < kKinds; ++kind) {
        // What does not fit on the stack is lost.
        const std::int64_t gain =
            std::min(completed[kind], Chest(kind).maxCount - save.countTreasureChest[kind]);
        if (gain <= 0) continue;
        save.countTreasureChest[kind] += gain;
        std::int64_t& total = GameState().saveAchievement().countBoxExplore;
        total = SaturatingAdd(total, gain);
        GameState().MissionGameBoxs(kind, SaturateToInt(gain));
    }
}

std::int64_t AmountTreasureChest() {
    std::int64_t total = 0;
    for (const std::int64_t stack : ExploreSave().countTreasureChest) total = SaturatingAdd(total, stack);
    return total;
}

}  // namespace myriad
