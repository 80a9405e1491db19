/*
 * Checks the exact numbers that hits and heals come to, for roles and for monsters. Records,
 * bonuses and monster rows are set before Stage, and the blows are then dealt by direct calls, so
 * no test waits for a fight. Rates count in ten-thousandths, so 5000 is a half.
 */
#include "battle/battle_test.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Damages = BattleTest;

TEST_F(Damages, ARolesDefencesApplyInTheirOrder) {
    // In the first row 800 loses a quarter to the map defence and half to the role's own, which
    // leaves 300. Full map defence still lets 1 through, but a block lets nothing through. A
    // shield rate of 1000 gives 100 points on 1000 life, so a hit of 130 shows 130 and costs 30.
    const struct {
        std::int64_t defence;
        int mapDefence, block, shieldRate, hit;
        int shown, lifeLost;
        const char* text;
    } cases[]{
        {50'000'000, 2500, 0, 0, -800, -300, 300, "-300"},
        {0, 10000, 0, 0, -800, -1, 1, "-1"},
        {0, 0, 10000, 0, -800, 0, 0, "格挡"},
        {0, 0, 0, 1000, -60, -60, 0, "-60"},
        {0, 0, 0, 1000, -130, -130, 30, "-130"},
        {0, 0, 0, 1000, -5000, -1100, 1000, "-1100"},
    };
    RoleData& record = Hire(RBA_brave);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        record.work_DefensePercent = c.defence;
        record.work_DefensePerfect = c.block;
        Bonus().nEvolutionShieldHP = c.shieldRate;
        Stage({{MA_Stone}});
        // Set after Stage, because it belongs to the map that Stage has just opened.
        Map().kinds.reduceMapDefence = c.mapDefence;
        EXPECT_EQ(Role().AddRoleHP(c.hit), c.shown);
        EXPECT_EQ(Damage(Role()), c.lifeLost);
        EXPECT_EQ(Role().isDeath(), c.lifeLost == 1000);
        EXPECT_THAT(Texts(), Contains(c.text));
    }
}

TEST_F(Damages, GodRobotsTakeOverWhileTheyStand) {
    Hire(RBA_brave);
    Hire(RBA_robot, kGod);
    Hire(RBA_robot, kGod);
    Stage({{MA_Stone}});
    EXPECT_EQ(Role(0).AddRoleHP(-1000), 0);
    EXPECT_THAT(Texts(), Contains("转移"));
    EXPECT_EQ(Role(1).AddRoleHP(-10), -10);
    // The robots lost 250 each to the blow of 1000, so half of it was spared. The further 10 are
    // this robot's own hit.
    EXPECT_EQ(Damage(Role(1)), 260);
    EXPECT_EQ(Damage(Role(2)), 250);

    Role(1).PlayerDeath();
    Role(2).PlayerDeath();
    EXPECT_EQ(Role(0).AddRoleHP(-100), -100);
}

TEST_F(Damages, HealsGrowByTheBonusAndRegenerationCatchesUpInALongFrame) {
    RoleData& record = Hire(RBA_brave);
    record.work_IncreaseCure = 5000;
    Stage({{MA_Stone}});
    EXPECT_EQ(Role().AddRoleHP(100), 0);
    Role().AddRoleHP(-500);
    EXPECT_EQ(Role().AddRoleHP(100), 150);

    record.restore_energy_for_time = 1;
    record.restore_energy_for_time_value = 200;
    Role().life.Update(2.5f);
    // In 2.5 seconds two ticks are due. Each gives 2% of 1000 life, and the cure bonus raises that
    // from 20 to 30.
    EXPECT_EQ(Damage(Role()), 350 - 2 * 30);
    // The result is the full heal, although just 290 points were missing.
    EXPECT_EQ(Role().AddRoleHP(1000), 1500);
    EXPECT_EQ(Damage(Role()), 0);
}

TEST_F(Damages, TheFirstAndEveryThirdStrikeAreCriticalAndFeedTheStriker) {
    RoleData& record = Hire(RBA_robot);
    record.DoubleValue = 10000;
    record.DoubleFirstPercent = 5000;
    record.work_IntervalDouble = 3;
    record.work_AbsorbHP = 1000;
    Bonus().bigEvolutionDoublePowerValue = 3;
    Kind(MA_Stone).hp = 10000;
    Stage({{MA_Stone, {1, 0}}});
    Role().AddRoleHP(-900);
    Role().targetMonster = Monster();

    std::vector<std::int64_t> totals;
    for (int i = 0; i < 4; ++i) {
        Role().strikes.Melee(0);
        totals.push_back(Damage(Monster()));
    }
    // The first strike is 100 x (1 + 1 + 0.5) x 3 = 750. Two plain ones add 100 each, and the
    // fourth adds 100 x (1 + 1) x 3 = 600 without the bonus for the first.
    EXPECT_THAT(totals, ElementsAre(750, 850, 950, 1550));
    EXPECT_THAT(Texts(), Contains("暴击-750"));
    EXPECT_EQ(Damage(Role()), 900 - 155);
}

TEST_F(Damages, OneBlowFellsOnlyAnOrdinaryMonsterBelowHalf) {
    Hire(RBA_robot).critical_percent = 10000;
    Stage({{MA_FireBoss}, {MA_Stone, {2, 0}}});
    Monster(0).AttackedHP(-600);
    Monster(1).AttackedHP(-500);
    EXPECT_EQ(Monster(0).RoleAttacked(Role()), -100);
    // Exactly half of its life is not yet below half, so this blow is an ordinary one and leaves
    // 400 for the next to take whole.
    EXPECT_EQ(Monster(1).RoleAttacked(Role()), -100);
    EXPECT_EQ(Monster(1).RoleAttacked(Role()), -400);
    EXPECT_THAT(Texts(), Contains("会心一击-400"));
    EXPECT_EQ(Monster(1).AttackedHP(-1), 0);
}

TEST_F(Damages, WithEffectsOffOnlyMoneyFloats) {
    Hire(RBA_brave);
    GameState().dataSave.saveSetting.openEffect = false;
    Stage({{MA_Stone}});
    Role().AddRoleHP(-10);
    Monster().DodgeAttacked();
    Kill(Monster());
    Map().effects.AddEffectToMap(Map().kinds.effectBurn, {0, 0});
    EXPECT_TRUE(Map().effects.contentHP->Children().empty());
    EXPECT_TRUE(Map().effects.contentEffect->Children().empty());
    EXPECT_EQ(Map().effects.contentMoney->Children().size(), 1u);
}

TEST_F(Damages, AHailOfHitsAllCountsButDoesNotBuryTheMapInNumbers) {
    Hire(RBA_brave);
    Stage({{MA_Stone}});
    // No frame runs in between, so the numbers cannot fade away in time and the limit must hold
    // while they are added.
    for (int i = 0; i < 900; ++i) Monster().AttackedHP(-1);
    EXPECT_EQ(Damage(Monster()), 900);
    EXPECT_LT(Map().effects.contentHP->Children().size(), 100u);
}

}  // namespace
}  // namespace myriad
