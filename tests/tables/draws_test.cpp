/*
 * Checks the random draws of the tables by which outcomes occur and how often. `Shares` yields
 * pairs of outcome and share for a draw, in the order of the outcomes. `Key` asks only that an
 * outcome occurs, `Share` also checks its frequency, and `ElementsAre` rejects an outcome that is
 * not listed.
 */
#include <gmock/gmock.h>

#include "tables/shipped_tables.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::Key;
using TableDraws = ShippedTables;

template <class Outcome>
auto Share(Outcome outcome, double share) {
    // The margin is absolute, as sampled shares vary: 0.5 passes from 0.485 to 0.515.
    return testing::Pair(outcome, testing::DoubleNear(share, 0.015));
}

TEST_F(TableDraws, RangesLeaveOutTheirMaximumButEntriesIncludeIt) {
    // A maximum below the minimum yields the minimum.
    EXPECT_EQ((ConfigRangeMinMax{5, 0}.Value()), 5);
    EXPECT_THAT(Shares([] { return ConfigRangeMinMax{5, 7}.Value(); }), ElementsAre(Key(5), Key(6)));
    EXPECT_THAT(Shares([] { return ConfigAttribute{.int_value = 5, .int_value_max = 7}.GetValue(); }),
                ElementsAre(Key(5), Key(6), Key(7)));
    // With `value` filled, `int_value` plays no part: the results are 2 and 3 times 10.
    EXPECT_THAT(Shares([] {
                    return ConfigAttribute{.value = {{2, 3}, 10}, .int_value = 5}.GetValue();
                }),
                ElementsAre(Key(20), Key(30)));

    // The steps are 0, 1 or 2 times 600 on top of 3600; the 3 is left out.
    const ConfigPetCultivation pet{.time_over = 3600, .range_value_base = 600, .range_value = 3};
    EXPECT_THAT(Shares([&] { return pet.GetTimer(); }), ElementsAre(Key(3600), Key(4200), Key(4800)));
}

TEST_F(TableDraws, EntryValuesLoseTheirLastDigitsButNeverAllOfThem) {
    const struct {
        int value, digits, cut;
    } cases[] = {{1234, 0, 1234}, {1234, 2, 1200}, {1234, 4, 1234},
                 {100, 2, 100},   {101, 2, 100},   {1234, 40, 1234}};
    // Cutting four digits off 1234 would leave 0, so it stays whole, and so it does for 40 digits.
    for (const auto& [value, digits, cut] : cases) {
        EXPECT_EQ((ConfigAttribute{.int_value = value, .decimalPlaces = digits}.GetValue()), cut);
    }
    EXPECT_EQ(ConfigAttribute{.int_value = 7}.bigValueBase(), 7);
}

TEST_F(TableDraws, OnlyTheHighestUnlockedTierGainsWeight) {
    const ConfigToolItem item{.name = "0",
                              .order = 100,
                              .trees = {{.name = "1", .order = 100, .levelAdvance = 500},
                                        {.name = "2", .order = 200, .levelAdvance = 90000}}};
    const auto at = [&](int level) { return Shares([&] { return item.RandomValueAD(level)->name; }); };
    EXPECT_EQ(item.RandomValueAD(499), nullptr);
    // The shares reflect weights of 100:100 here, 100:150 at level 5500 and 100:300 at 89999. At
    // 90000 the second tier opens and the first falls back to 100, which makes 100:100:200.
    EXPECT_THAT(at(500), ElementsAre(Share("0", 0.5), Share("1", 0.5)));
    EXPECT_THAT(at(5500), ElementsAre(Share("0", 0.4), Share("1", 0.6)));
    EXPECT_THAT(at(89999), ElementsAre(Share("0", 0.25), Share("1", 0.75)));
    EXPECT_THAT(at(90000), ElementsAre(Share("0", 0.25), Share("1", 0.25), Share("2", 0.5)));
}

TEST_F(TableDraws, TheGenerousEggDrawDoublesEggsButNotTheBlank) {
    const ConfigMonsterLevel plan{.listPets = {{"", 4}, {"egg", 1}, {"never", 0}}};
    EXPECT_THAT(Shares([&] { return plan.RandomPet()->name; }), ElementsAre(Key(""), Share("egg", 0.2)));
    EXPECT_THAT(Shares([&] { return plan.RandomPetX2()->name; }),
                ElementsAre(Key(""), Share("egg", 1.0 / 3)));
    EXPECT_EQ(ConfigMonsterLevel().RandomPetX2(), nullptr);
    EXPECT_EQ(ConfigQualityAttribute().RandomKey(), "");
}

TEST_F(TableDraws, CandidatesComeFromTheFourBestStarLevelsAndTheirGrades) {
    DescriptionAttributeConfig& attribute = config->attributeConfig;
    const auto stars = [&](int limit) { return Shares([&] { return attribute.RangeRoleLevel(limit); }); };
    EXPECT_THAT(stars(0), ElementsAre(Key(0)));
    EXPECT_THAT(stars(2), ElementsAre(Key(0), Key(1)));
    EXPECT_THAT(stars(7), ElementsAre(Key(3), Key(4), Key(5), Key(6)));
    // Four levels below 12 would be 8 to 11, but the shipped table ends at 9.
    EXPECT_THAT(stars(12), ElementsAre(Key(8), Key(9)));

    attribute.configQualityRole.rangeQuality = {0, 2};
    // Star 0 has an empty range and star 2 no row, so both fall back to the general range. The 99
    // of star 1 is cut off after the highest grade, 4.
    attribute.configStarsRole.trees = {{}, {.rangeQuality = {3, 99}}};
    const auto grades = [&](int star) { return Shares([&] { return attribute.RangeMaxRoleQuality(star); }); };
    EXPECT_THAT(grades(0), ElementsAre(Key(0), Key(1)));
    EXPECT_THAT(grades(1), ElementsAre(Key(3), Key(4)));
    EXPECT_THAT(grades(2), ElementsAre(Key(0), Key(1)));
}

}  // namespace
}  // namespace myriad
