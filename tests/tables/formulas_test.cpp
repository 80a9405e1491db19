/*
 * Checks the arithmetic and texts of the design tables against worked results. The fixture tests
 * fill in tables by hand, either free-standing ones or parts of the fixture's `config`. GoogleTest
 * builds a new fixture for each test, so a change to `config` does not reach the next one. Where a
 * table builds lookups or links, its rows must be set before init() runs. The last test needs no
 * tables and goes without the fixture.
 */
#include <gmock/gmock.h>

#include "tables/entry_text.h"
#include "tables/shipped_tables.h"

namespace myriad {
namespace {

using TableFormulas = ShippedTables;

TEST_F(TableFormulas, LookupsFollowTheRowsAfterInitAndTheLaterRowWins) {
    ConfigBuffer& buffs = config->homeConfig.configBuffer;
    buffs.trees = {{.name = "a", .value_int = 1}, {.name = "a", .value_int = 2}};
    ConfigLodeData& monsters = config->mapConfig.configLodeData;
    // "both" stands in the two lists: init() marks boss rows, but the plain row from lodeTrees is
    // the later one and wins the lookup.
    monsters.BossLodeTrees = {{.name = "boss"}, {.name = "both"}};
    monsters.lodeTrees = {{.name = "both"}};
    config->init();

    EXPECT_EQ(buffs.find("a")->value_int, 2);
    EXPECT_EQ(buffs.find("战意高昂"), nullptr);
    EXPECT_TRUE(monsters.find("boss")->isBoss);
    EXPECT_FALSE(monsters.find("both")->isBoss);
    EXPECT_EQ(config->musicConfig.SoundEffect("no such effect"), "");
}

TEST_F(TableFormulas, InitLinksTiersAndKeepsTestItemsFromDropping) {
    ConfigTools tools{
        .treesAttribute = {{.key = "power"}},
        .trees = {{.name = "sword",
                   .quality = 2,
                   .trees = {{.name = "I"}, {.name = "II", .baseAttribute = "power"}}},
                  {.name = "test", .quality = 2, .isTest = true, .trees = {{.name = "hidden"}}}}};
    tools.init();
    // A second init() must give the same links. Were it to add to the first result, the list of
    // quality 2 would hold the sword twice.
    tools.init();

    EXPECT_EQ(tools.find("II")->level, 2);
    EXPECT_EQ(tools.find("II")->parent, tools.find("sword"));
    EXPECT_EQ(tools.find("II")->attribute, tools.findAttribute("power"));
    EXPECT_THAT(tools.listQuality[2].listTools, testing::ElementsAre(tools.find("sword")));
    EXPECT_EQ(tools.listQuality[3].RandomItem(), nullptr);
    // A test item can be found by name but is kept out of the quality lists, and its tiers get no
    // lookup entry.
    EXPECT_NE(tools.find("test"), nullptr);
    EXPECT_EQ(tools.find("hidden"), nullptr);
}

TEST_F(TableFormulas, UnknownRoleKindsFallBackAndGodTablesStopAtTheirLastRow) {
    ConfigRoleData& team = config->homeConfig.configRoleData;
    team.defaultRoleName = "robot";
    EXPECT_EQ(team.RoleBaseForKind(2).name, "flower");
    EXPECT_EQ(team.RoleBaseForKind(0).name, "robot");
    EXPECT_EQ(team.RoleBaseForKind(9).name, "robot");
    EXPECT_EQ(team.RoleBaseForName("wizard").name, "brave");

    // Levels count from one: 0 adds nothing, 1 reads the first entry, and 5 is past the end and
    // keeps the last. An empty table gives null, not zero.
    const ConfigBraveSkill skill{.power_add_god = {10, 20, 30}};
    EXPECT_EQ(skill.GetPowerAddGod(0), 0);
    EXPECT_EQ(skill.GetPowerAddGod(1), 10);
    EXPECT_EQ(skill.GetPowerAddGod(5), 30);
    EXPECT_EQ(ConfigHunterSkill().GetPowerAddGod(1), nullptr);
}

TEST_F(TableFormulas, MonstersGrowLinearlyAndLeapPastLevel30000) {
    // Up to level 30000 health is 7 a level. Beyond it the expected health is 7 * level * 100^n +
    // 5, where n counts the full 2000 levels since: 34000 has n = 2, so 238,000 * 10,000 + 5.
    // Attack does the same with 3. Money adds 2 a level to its base of 5 and grows by 50^n.
    const ConfigMonsterWork entry{.wave_hp_percent = 7, .wave_power_percent = 3, .money = 5, .moneyLevel = 2};
    const struct {
        std::int64_t level, hp, attack, money;
    } cases[] = {
        {0, 0, 0, 5},
        {30000, 210'000, 90'000, 60'005},
        {30001, 210'012, 90'008, 60'007},
        {31999, 223'998, 96'002, 64'003},
        {32000, 22'400'005, 9'600'005, 3'200'005},
        {34000, 2'380'000'005, 1'020'000'005, 170'000'005},
    };
    for (const auto& [level, hp, attack, money] : cases) {
        EXPECT_EQ(entry.ValueHP(level), hp) << level;
        EXPECT_EQ(entry.ValueAttack(level), attack) << level;
        EXPECT_EQ(entry.ValueMoney(level), money) << level;
    }
}

TEST_F(TableFormulas, MonsterCountsStopAtTheirLimitAndPlansTakeTurns) {
    // At level 7 the count is 2 + 7 * 0.5 = 5.5, cut to 5. INT64_MAX checks that a huge level ends
    // at countMax instead of overflowing.
    const ConfigMonsterWork growing{.count = 2, .countMax = 10, .countLevel = 0.5};
    EXPECT_EQ(growing.ValueCount(7), 5);
    EXPECT_EQ(growing.ValueCount(INT64_MAX), 10);
    EXPECT_EQ((ConfigMonsterWork{.count = 5, .countMax = 3}.ValueCount(7)), 5);
    EXPECT_EQ(ConfigMonsterWave().GameTotalScene(35), 13);
    EXPECT_EQ(ConfigMonsterWave{.totalScene = 30}.GameTotalScene(0), 20);

    const ConfigMap& map = config->mapConfig.configMap;
    // The level's remainder by four picks the map kind: 8 leaves 0 for fire, 5 leaves 1 for
    // forest. A negative level has no plan.
    EXPECT_EQ(map.FindMonsterLevel(8), &map.configMapFireData.treesMonsterLevel[0]);
    EXPECT_EQ(map.FindMonsterLevel(5), &map.configMapForestData.treesMonsterLevel[0]);
    EXPECT_EQ(map.FindMonsterLevel(6), &map.configMapDesertData.treesMonsterLevel[0]);
    EXPECT_EQ(map.FindMonsterLevel(7), &map.configMapIceData.treesMonsterLevel[0]);
    EXPECT_EQ(map.FindMonsterLevel(-1), nullptr);
}

TEST_F(TableFormulas, AttributesGrowByTrianglesThenByRowsThenByARisingPower) {
    const ConfigAttributePower curve{
        .base_value = 3, .base_value_level = 10, .attributePowValue = {{2, 2}, {5, 3}}};
    // Below level 10 growth is triangular: level 9 gives 10 * 11 / 2 = 55. Then each row holds a
    // divisor and a power: (48 / 2)^2 = 576, and (49 / 5)^3 = 941.19 is cut to 941. Past the rows
    // the last divisor stays and the power rises: 100^2 at 500, 200^4 at 1000.
    const std::pair<int, std::int64_t> cases[] = {
        {0, 1}, {9, 55}, {10, 25}, {48, 576}, {49, 941}, {500, 10'000}, {1000, 1'600'000'000},
    };
    for (const auto& [level, growth] : cases) EXPECT_EQ(curve.AttributePowValueLevel(level), growth) << level;
    // 1000 / 3 is cut to 333.333, whose square is 111,110.9; an exact third would give 111,111.
    const ConfigAttributePower thirds{.attributePowValue = std::vector(21, ConfigAttributePowValue{3, 2})};
    EXPECT_EQ(thirds.AttributePowValueLevel(1000), 111'110) << "the quotient is cut before the power";

    AttributeValue attribute;
    EXPECT_EQ(attribute.AttributePowValueLevel(5), 1);
    attribute.init(curve);
    EXPECT_EQ(attribute.AttributePowValueLevel(0), 3);
    EXPECT_EQ(attribute.AttributePowValueLevel(10), 165);
}

TEST_F(TableFormulas, LevelPricesRiseByAtLeastSixPercentAndEndAtTheTopLevel) {
    EXPECT_EQ(AttributeValue::NextPrice(100, 0.1, 0), 100);
    EXPECT_EQ(AttributeValue::NextPrice(100, 0.1, 1), 110);
    // A rate under 6% counts as 6%. In whole numbers 10% of 1 is nothing, so a price also rises by
    // at least 1 a level: 1, 2, 3, 4.
    EXPECT_EQ(AttributeValue::NextPrice(100, 0.01, 1), 106);
    EXPECT_EQ(AttributeValue::NextPrice(1, 0.1, 3), 4);
    // 100 * 1.1^9999 has 416 digits. The 256 digits at level 10000 are those of 100 * 1.06^10000,
    // so the rate passed in no longer counts there.
    EXPECT_EQ(AttributeValue::NextPrice(100, 0.1, 9999).DigitCount(), 416);
    EXPECT_EQ(AttributeValue::NextPrice(100, 0.1, 10000).DigitCount(), 256);

    // The attribute is not handed the top level but takes it from the loaded role table; the price
    // at that level is 0.
    config->homeConfig.configRoleData.power_level_max = 3;
    const ConfigAttributePower cheap{.base_price = 100}, dear{.base_price = 1000};
    AttributeValue attribute;
    attribute.init(cheap);
    EXPECT_EQ(attribute.NextPrice(2), 121);
    EXPECT_EQ(attribute.NextPrice(3), 0);
    attribute.init(dear);
    EXPECT_EQ(attribute.NextPrice(2), 1210);
}

TEST_F(TableFormulas, NodesTakeValuesAndTheirTopLevelFromTheirLists) {
    ConfigEvolutionNode node{.level_max = 9, .price = 4};
    EXPECT_EQ(node.LevelMax(), 9);
    EXPECT_EQ(node.ValueForLevel(1), 0);

    node.int_value_array = {5, 10, 20};
    // A filled list overrides level_max. Its entries stand for levels 1 to 3, level 0 is worth
    // nothing, and level 7 keeps the last entry.
    EXPECT_EQ(node.LevelMax(), 3);
    EXPECT_EQ(node.Price(), 4);
    EXPECT_EQ(node.ValueForLevel(0), 0);
    EXPECT_EQ(node.ValueForLevel(1), 5);
    EXPECT_EQ(node.ValueForLevel(7), 20);

    node.isBigValue = true;
    node.bigValues = {{100, 1}, {1000, 2}};
    EXPECT_EQ(node.LevelMax(), 2);
    EXPECT_EQ(node.Price(), 100);
    EXPECT_EQ(node.ValueForLevel(1), 1);
    EXPECT_EQ(node.BigValue(10).BigValue(), 1000);
}

TEST_F(TableFormulas, AFestivalEndsAsItsLastDateBegins) {
    // Dates without a time mean midnight and both ends are included, so the last date counts for
    // its first instant alone.
    const ConfigCollectionFestival festival{.startTime = {2024, 2, 10}, .endTime = {2024, 2, 17}};
    EXPECT_FALSE(festival.inFestival({2024, 2, 9, 23, 59, 59}));
    EXPECT_TRUE(festival.inFestival({2024, 2, 10}));
    EXPECT_TRUE(festival.inFestival({2024, 2, 17}));
    EXPECT_FALSE(festival.inFestival({2024, 2, 17, 0, 0, 1}));
}

TEST_F(TableFormulas, AwardsNameTheirAmounts) {
    using enum emMissionAward;
    // The argument multiplies int_value, 50 * 3 = 150, but eggs and collections show the argument
    // itself. The box with a name of its own shows just that name.
    const std::pair<ConfigMissionAward, std::string> cases[] = {
        {{.kind = MA_Score, .int_value = 50}, "精华+150"},
        {{.kind = MA_Egg, .int_value = 50, .txt_value = "小树苗"}, "宠物蛋[小树苗]+3"},
        {{.kind = MA_Egg_ChipXs, .int_value = 2}, "能量碎片+6"},
        {{.kind = MA_AD_Dices, .int_value = 2}, "金骰子+6"},
        {{.kind = MA_GameBox, .int_value = 2, .int_valueA = 1}, "白银宝箱+6"},
        {{.name = "神秘宝箱", .kind = MA_GameBox, .int_valueA = 5}, "神秘宝箱"},
        {{.kind = MA_Collection, .txt_value = "立春"}, "藏品[立春]+3"},
    };
    for (const auto& [award, text] : cases) EXPECT_EQ(award.AwardToString(3), text);
    EXPECT_EQ((ConfigMissionDay{.award = {cases[0].first, cases[3].first}}.MissionDayToString()),
              "精华+50<br>金骰子+2");
}

TEST_F(TableFormulas, StarsAndGradesHaveNamesOnlyWithinTheirTables) {
    DescriptionAttributeConfig& attribute = config->attributeConfig;
    attribute.configQualityRole.trees = {{.name = "稀有", .color = Color::Hex(0x0ab8ff)}};
    EXPECT_EQ(attribute.configQualityRole.QualityToString(0, true), "<color=#0AB8FF>稀有</color>");
    EXPECT_EQ(attribute.configQualityRole.QualityToString(0, false), "稀有");
    EXPECT_EQ(attribute.configQualityRole.QualityToString(1, true), "");
    EXPECT_EQ(attribute.StarName(10), "未定义");
    EXPECT_EQ(attribute.StarName(-1), "未定义");
}

TEST(EntryText, PutsEachValueInItsPlace) {
    using enum emToolsAttribute;
    // Percentages are given in hundredths and cut, so 1250 shows as 12%. Counts are shown as they
    // are: the same 300 reads as 3% in one entry and as 300 strikes in another.
    const std::pair<emToolsAttribute, std::string> cases[] = {
        {TC_add_power_percent, "*力量:+12%"},
        {TC_add_energy_percent, "体质:+12%"},
        {TC_add_power_value, "力量:+1.23万"},
        {TC_restore_energy_percent, "攻击时3%几率恢复12%生命"},
        {TC_restore_energy_time, "每1.50秒,恢复12%生命"},
        {TC_agile_x_speed, "体质增加12%,移动速度降低3%"},
        {TC_attack_power_add, "每攻击300次力量永久加成4%最高12%"},
        {TC_IntervalDouble, "每1250次攻击必定暴击"},
        {TC_MoneyMore, ""},
    };
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(DescribeEntry(kind, 12345, 1250, 300, 400, 1.5f, "*"), text);
}

}  // namespace
}  // namespace myriad
