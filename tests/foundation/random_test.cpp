/*
 * Draws many times from the weighted pool and the random value helpers and compares the observed
 * shares with worked-out ones. ExpectShares holds the random sources for its draws; a test that
 * draws without it makes its own.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/random/random_values.h"
#include "foundation/random/random_weight_helper.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

/// The draws give exactly these values, each about as often as its share says.
void ExpectShares(const std::function<int()>& draw, const std::map<int, double>& shares) {
    // At a share of one half the standard deviation is about 0.0035, so the tolerance of 0.015 is
    // over four of them.
    constexpr int kDraws = 20000;
    const RandomSources sources(1);
    std::map<int, double> seen;
    for (int i = 0; i < kDraws; ++i) seen[draw()] += 1.0 / kDraws;
    // Checked before the loop, whose seen[value] would add a missing value to the map.
    EXPECT_EQ(seen.size(), shares.size());
    for (const auto& [value, share] : shares) EXPECT_NEAR(seen[value], share, 0.015) << value;
}

RandomWeightHelper<int> Pool(std::initializer_list<std::pair<int, int>> items) {
    RandomWeightHelper<int> pool;
    for (const auto& [key, weight] : items) pool.AddWeightItem(key, weight);
    return pool;
}

TEST(RandomWeightHelper, DrawsByFirstWeight) {
    // The second weight for key 1 is ignored and the negative one counts as none, though key 4 is
    // still an item: 1 and 3 share a total of 4.
    auto pool = Pool({{1, 1}, {2, 0}, {3, 3}, {1, 100}, {4, -5}});
    const auto draw = [&] { return pool.GetRandomWeightValue(); };
    EXPECT_EQ(pool.Count(), 4);
    ExpectShares(draw, {{1, 0.25}, {3, 0.75}});
    // These weights add up to 4,294,967,294, more than a 32-bit int holds.
    pool = Pool({{1, INT32_MAX}, {2, INT32_MAX}});
    ExpectShares(draw, {{1, 0.5}, {2, 0.5}});
}

TEST(RandomWeightHelper, GivesTheDefaultWithoutWeights) {
    const RandomSources sources(1);
    std::string logged;
    const LogRedirect log([&](LogLevel, std::string_view line) { logged += line; });
    // A pool with items but no weight gives the default silently; only an empty pool logs.
    auto pool = Pool({{7, 0}});
    EXPECT_EQ(pool.GetRandomWeightValue(), 0);
    EXPECT_EQ(logged, "");
    pool.ClearAll();
    EXPECT_EQ(pool.GetRandomWeightValue(), 0);
    EXPECT_EQ(logged, "随机池中无种子");
}

TEST(RandomValues, RollWithTheirShares) {
    ExpectShares([] { return Random2Int{5, 2, true}.GetRandom(); }, {{5, 1}});
    ExpectShares(
        [] {
            return Random2Int{1, 3, true}.GetRandom();
        },
        {{1, 3.0 / 6}, {2, 2.0 / 6}, {3, 1.0 / 6}});
    // Weights that fall evenly leave three quarters of the total to the lower half of the range.
    ExpectShares([] { return Random2Int::RandomLucky(INT32_MIN, INT32_MAX) < 0; }, {{0, 0.25}, {1, 0.75}});
    ExpectShares([] { return BaseIntValue{{2, 3}, 0}.Value(); }, {{2, 0.5}, {3, 0.5}});
    ExpectShares([] { return BaseIntValue{{2, 3}, 10}.Value(); }, {{20, 0.5}, {30, 0.5}});
    ExpectShares([] { return VTUtils::Random(1, 4); }, {{0, 0.75}, {1, 0.25}});
    ExpectShares([] { return VTUtils::Random(0, 0); }, {{0, 1}});
}

}  // namespace
}  // namespace myriad
