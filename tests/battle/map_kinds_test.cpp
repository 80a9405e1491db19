/*
 * Checks what each kind of map adds to a level: fire burns the roles, forest monsters sprout
 * again, desert monsters dodge and ice monsters grow stronger. The level given to Stage picks the
 * kind, so tables and bonuses are set before that call. The small tables put the chances at 10000,
 * which makes the effects certain and the results exact.
 */
#include "battle/battle_test.h"

namespace myriad {
namespace {

using testing::Contains;
using Maps = BattleTest;

TEST_F(Maps, EachDescribesItsEffectAtItsLevel) {
    Hire(RBA_brave);
    MapTable().configMapForestData = {.percent = 1, .percent_add = 1};
    MapTable().configMapDesertData = {.percent = 125, .percent_add = 1000, .percent_max = 5000};
    Bonus().aryEvolutionMapDefence = {0, 0, 0, 2550};
    // Growth counts from level 10. Fire at level 12 is two steps on, so it deals 7 + 2 x 10 = 27
    // every 2 - 2 x 0.25 = 1.5 seconds. Forest at level 61 has 1 + 51 = 52 ten-thousandths, shown
    // as 0.52%.
    const std::pair<std::int64_t, const char*> cases[]{
        {9, "新手地图"},
        {kDesertLevel, "地图效果:敌人1.25%几率躲避伤害"},
        {kIceLevel, "地图效果:角色100%几率受到敌人50.0%的攻击伤害 减伤25%"},
        {kFireLevel, "地图效果:每1.50秒受到27伤害"},
        {kFireLevel + 1000, "地图效果:每1.00秒受到1.00万伤害"},
        {kForestLevel + 48, "地图效果:敌人有0.52%几率复活"},
        {kDesertLevel + 4'000'000, "地图效果:敌人50%几率躲避伤害"},  // Beyond 32 bits before the cap.
    };
    for (const auto& [level, description] : cases) {
        Stage({{MA_Stone}}, level);
        EXPECT_THAT(Texts(), Contains(description));
    }
}

TEST_F(Maps, FireBurnsEveryRoleThroughTheMapDefence) {
    Hire(RBA_brave);
    Hire(RBA_flower);
    Bonus().aryEvolutionMapDefence[0] = 5000;
    Stage({{MA_Stone}}, kFireLevel);
    Run(3.2f);
    // Burns fall after 1.5 and 3 seconds, and each is 27 halved and rounded up to 14.
    EXPECT_EQ(Damage(Role(0)), 2 * 14);
    EXPECT_EQ(Damage(Role(1)), 2 * 14);
}

TEST_F(Maps, InTheForestAMonsterFelledByOneBlowSproutsOnceAndPaysHalfAgain) {
    Hire(RBA_brave);
    Stage({{MA_Stone}, {MA_Stone, {2, 0}}}, kForestLevel);
    Kill(Monster());
    EXPECT_TRUE(Monster().isSeed());
    // The first fall pays the full 10 and the second, after sprouting, pays 5 more.
    EXPECT_EQ(GameState().money(), 10);
    EXPECT_NEAR(RunUntil([] { return Monster().CanLook(); }), 5, 0.05);
    EXPECT_EQ(Damage(Monster()), 0);
    Kill(Monster());
    EXPECT_TRUE(Monster().isDeath());
    EXPECT_EQ(GameState().money(), 15);
}

TEST_F(Maps, TheWoundedAndVictimsOfTheAreaAttackLeaveNoSeedAndSeedsAloneEndTheWave) {
    Hire(RBA_brave);
    Stage({{MA_Stone}, {MA_Stone, {2, 0}}, {MA_Stone, {-2, 0}}}, kForestLevel);
    Kill(Monster(0));
    // One lost point is enough to keep the next blow from leaving a seed.
    Monster(1).AttackedHP(-1);
    Kill(Monster(1));
    Monster(2).AttackedHP(-5000, HitCode::kPlain, HitSource::kAreaAttack);
    EXPECT_TRUE(Monster(1).isDeath());
    EXPECT_TRUE(Monster(2).isDeath());
    // A seed takes five seconds to sprout, so an end within one second shows that it does not hold
    // the wave open.
    RunUntil([] { return Map().GetGameOver(); }, 1);
}

TEST_F(Maps, InTheDesertMonstersDodgeEveryKindOfRoleButAreStillSlowed) {
    for (const RoleBodyAvatar avatar : {RBA_brave, RBA_flower, RBA_hunter}) Hire(avatar);
    Stage({{MA_Stone, {0, 1}}}, kDesertLevel);
    Fight();
    Run(3);
    EXPECT_EQ(Damage(Monster()), 0);
    EXPECT_THAT(Texts(), Contains("闪避"));
    EXPECT_TRUE(Monster().effectSlowTree->IsShown());
}

TEST_F(Maps, OnTheIceEachStrikeRaisesAMonstersPowerForGood) {
    Hire(RBA_brave);
    // With the usual radius of 0 the monster would not see the role and would never strike.
    Kind(MA_Stone).eye_radius = 5;
    Stage({{MA_Stone, {1, 0}}}, kIceLevel);
    RunUntil([] { return Damage(Role()) == 15; });
    EXPECT_THAT(Texts(), Contains("暴击-15"));
    // Power grows by half with each strike, from 10 to 15 and then to 22.5, which counts as 22.
    RunUntil([] { return Damage(Role()) == 15 + 22; });
}

TEST_F(Maps, KillsCountForTheMissionsOfTheirKindOrTheirBoss) {
    Hire(RBA_brave);
    using enum emMissionKind;
    auto& rows = ConfigDescription::Instance()->collectionConfig.configMission.treeMissins;
    rows = {
        {.name = "fire", .kind = MK_Map_Fire_Killers, .int_value = 9},
        {.name = "ice", .kind = MK_Map_Ice_Killers, .int_value = 9},
        {.name = "boss", .kind = MK_Map_Boss_Killers, .int_value = 9, .txt_value = Kind(MA_FireBoss).name}};
    ConfigDescription::Instance()->init();
    auto& missions = GameState().dataSave.saveMission.listMissions;
    for (const ConfigMissionItem& row : rows) missions.emplace_back(new SaveMissionItem{row.name});

    for (const int level : {0, kFireLevel}) {
        Stage({{MA_FireBoss}, {MA_Stone, {2, 0}}, {MA_Stone, {-2, 0}}}, level);
        Kill(Monster(1));
        Kill(Monster(0));
    }
    // On the fire map the stone counts here and the boss does not. The boss counts for its own
    // mission, once on each of the two levels.
    EXPECT_EQ(missions[0]->value, 1);
    EXPECT_EQ(missions[1]->value, 0);
    EXPECT_EQ(missions[2]->value, 2);
}

}  // namespace
}  // namespace myriad
