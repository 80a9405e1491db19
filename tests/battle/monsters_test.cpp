/*
 * Stages small battles and checks how monsters hunt, strike, heal, call helpers, revive and pay. A
 * test hires roles, edits the shared table row that Hunting or Kind returns, calls Stage to build
 * the field, and then moves the clock with Run, RunUntil or Frame until an effect can be read.
 * Percent fields count in ten-thousandths, and speeds and reaches in thousandths, so 30000 means
 * three times and 3000 means three units. Stage has to come before Monster() or Role() is read.
 */
#include "battle/battle_test.h"
#include "battle/bullets/perfab_bullet.h"
#include "battle/roles/skills/role_skill.h"

namespace myriad {
namespace {

using testing::Contains;

class Monsters : public BattleTest {
protected:
    // The reference leads into the table, so callers can go on changing the row, but should do so
    // before Stage. Sight of 20 and a speed of 2 let the monster cross the map to a role.
    static ConfigLodeItem& Hunting(MonsterAvatar avatar) {
        ConfigLodeItem& kind = Kind(avatar);
        kind.eye_radius = 20;
        kind.speed_move = 2000;
        return kind;
    }

    void RunUntilRoleIsHurt() {
        RunUntil([] { return Damage(Role()) > 0; });
    }
};

TEST_F(Monsters, OneThatIsHitHuntsAcrossTheMapStunsAndTakesItsCounter) {
    Hire(RBA_brave).work_ReAttaked = 30000;
    ConfigLodeItem& stone = Hunting(MA_Stone);
    // Overrides the sight of 20, so that the monster stands still at x = 3 until the one point of
    // damage below wakes it.
    stone.eye_radius = 1;
    stone.dizzyPercent = 100;
    Stage({{MA_Stone, {3, 0}}});
    Run(2);
    EXPECT_NEAR(Monster().Position().x, 3, 0.01);

    Monster().AttackedHP(-1);
    RunUntilRoleIsHurt();
    EXPECT_THAT(Texts(), Contains(stone.name));
    EXPECT_EQ(Damage(Role()), 10);
    EXPECT_EQ(Role().Status(), PerfabHomeRole::SR_Dizziness);
    Frame();
    // The waking hit of 1 plus a counter of 30, which is the monster's own blow of 10 times 3. The
    // counter lands one frame after the blow.
    EXPECT_EQ(Damage(Monster()), 31);
}

TEST_F(Monsters, ASingleStrikeMissesARoleThatLeftButAnAreaStrikeFollowsIt) {
    Hire(RBA_brave);
    Hire(RBA_brave);
    Hunting(MA_StoneX).radiusAOE = 1.2f;
    for (const bool isArea : {false, true}) {
        Kind(MA_StoneX).isAOE = isArea;
        Stage({{MA_StoneX, {1, 0}}});
        RunUntil([] { return Monster().Status() == HomeLodeBase::SM_Attacking; });
        // Moved only once the strike has begun. A single strike must then hurt nobody, not even
        // the other role.
        Role(0).rigidbody2D->SetPosition({-2, 0});
        RunUntil([] { return Monster().IsFree(); });
        EXPECT_EQ(Damage(Role(0)), isArea ? 10 : 0);
        EXPECT_EQ(Damage(Role(1)), isArea ? 10 : 0);
    }
}

TEST_F(Monsters, RegenerationBeginsAFullPeriodAfterTheFirstWound) {
    Hire(RBA_brave);
    Kind(MA_Stone).hp_restore_percent = 300;
    Kind(MA_Stone).hp_restore_time = 1;
    Stage({{MA_Stone}});
    Run(1.5f);
    Monster().AttackedHP(-100);
    // A timer that ran from the start would heal after half a second, since the wound falls at 1.5
    // seconds. The heal is 3% of 1000 health, so 100 lost becomes 70.
    EXPECT_NEAR(RunUntil([] { return Damage(Monster()) == 70; }), 1, 0.05);
}

TEST_F(Monsters, ATreeShootsFromItsReachAndItsShotOutlivesEitherEnd) {
    Hire(RBA_brave).work_ReAttaked = 10000;
    ConfigLodeItem& tree = Hunting(MA_Tree);
    tree.distance_attacked = 3000;
    tree.speedBullet = 3;
    for (const bool roleGoes : {false, true}) {
        // The tree starts at 3.5 and has a reach of 3, so it should walk half a unit and then
        // shoot.
        Stage({{MA_Tree, {3.5f, 0}}, {MA_Stone}});
        RunUntil([] { return !Map().projectiles.mapBullet.empty(); });
        EXPECT_NEAR(Monster().Position().x, 3, 0.1);
        roleGoes ? Role().Owner().Destroy() : Monster().Vanish();
        RunUntil([] { return Map().projectiles.mapBullet.empty(); }, 1.5f);
        if (!roleGoes) {
            EXPECT_EQ(Damage(Role()), 10);
        }
    }
}

TEST_F(Monsters, ABombSpiderExplodesOnceAndPaysNothing) {
    Hire(RBA_brave);
    ConfigLodeItem& spider = Hunting(MA_BombSpider);
    spider.isAOE = true;
    spider.radiusAOE = 1;
    spider.flickerSpeed = 30;  // Many blinks in one frame.
    Stage({{MA_BombSpider, {2, 0}}});
    // Stops as soon as the spider is gone, and after twelve of the longest frames at the latest.
    for (int i = 0; i < 12 && MonsterCount() > 0; ++i) Frame(Time::kLongestFrame);
    EXPECT_EQ(MonsterCount(), 0u);
    EXPECT_EQ(Damage(Role()), 10);
    EXPECT_EQ(GameState().money(), 0);
}

TEST_F(Monsters, TheFireBossRainsOnEveryRoleFirstThenAroundItself) {
    Hire(RBA_brave);
    Hire(RBA_brave);
    ConfigLodeItem& boss = Kind(MA_FireBoss);
    boss.timeFireBossUltimate = 6;
    boss.countFireBossUltimate = 5;
    boss.radiusFireBossUltimate = 0.01f;
    Stage({{MA_FireBoss}});
    RunUntil([] { return Map().projectiles.mapBullet.size() == 5; });

    // One second of waiting and half a second of falling, then one blast every half second.
    EXPECT_NEAR(RunUntil([] { return Damage(Role(0)) + Damage(Role(1)) == 10; }), 1.5, 0.06);
    // The first wait ends with one role hurt, this one with both, so the first two blasts went to
    // different roles.
    EXPECT_NEAR(RunUntil([] { return Damage(Role(0)) == 10 && Damage(Role(1)) == 10; }), 0.5, 0.06);
    EXPECT_NE(Map().field->position, Vec2(0, 0));
    // Three of the five blasts are left, half a second apart: 1.5 seconds, inside the 1.6 allowed.
    // The field, displaced by the blasts, must then return exactly to its origin.
    RunUntil([] { return Map().projectiles.mapBullet.empty(); }, 1.6f);
    Run(0.3f);
    EXPECT_EQ(Map().field->position, Vec2(0, 0));
}

TEST_F(Monsters, ThePlantBossComesBackChangedAndPaysOnlyAtItsLastDeath) {
    Hire(RBA_brave);
    Kind(MA_PlantBoss).revives = {{5000, 30000, 2}, {0, 0, 1}};
    Stage({{MA_PlantBoss}});
    // Of 1000 health and 10 power, the first revival gives 5000 and 30000 ten-thousandths, so 500
    // and 30. The second gives zero of both, which is raised to 1.
    for (const auto& [hp, power] : {std::pair{500, 30}, {1, 1}}) {
        Kill(Monster());
        // Between its death and its return the boss takes no change of health, not even a gain.
        EXPECT_EQ(Monster().AttackedHP(5), 0);
        RunUntil([] { return Monster().CanLook(); });
        EXPECT_EQ(Monster().health.hp, hp);
        EXPECT_EQ(Monster().attacks.power, power);
        EXPECT_EQ(GameState().money(), 0);
    }
    Kill(Monster());
    EXPECT_EQ(GameState().money(), 10);
}

TEST_F(Monsters, TheDesertBossStaysPutAndCallsHelpUpToThirty) {
    Hire(RBA_brave);
    Hunting(MA_DesertBoss).callHelperCount = 10;
    Stage({{MA_DesertBoss, {0, 1.5f}}, {MA_Stone, {3, 0}}});
    Run(15);
    // The boss, the staged stone and thirty helpers: the stone does not count towards the limit.
    EXPECT_EQ(MonsterCount(), 32u);
    EXPECT_NEAR(glm::distance(Monster().Position(), {0, 1.5f}), 0, 0.01);
}

TEST_F(Monsters, RolesGoRoundTheDesertBossAndDronesStillReachIt) {
    Hire(RBA_brave);
    Hire(RBA_hunter);
    Kind(MA_DesertBoss).time_rate_attacked = 100;
    Kind(MA_Stone).hp = 1;
    // The boss stands on the straight line from the role at y = -1 to the stone at y = 2.6, so the
    // role has to walk around it. The distance is checked each time the condition is evaluated,
    // not just on arrival.
    Stage({{MA_DesertBoss, {0, 1}}, {MA_Stone, {0, 2.6f}}});
    Role(0).rigidbody2D->SetPosition({0, -1});
    Role(0).SetEnabled(true);
    RunUntil([] {
        EXPECT_GT(glm::distance(Role(0).Position(), {0, 1}), 0.6f);
        return MonsterCount() == 1;
    });
    Role(1).rigidbody2D->SetPosition({0, -3});
    Role(1).skill->CallUVAHelp();
    RunUntil([] { return Map().award.bigTotalAPowerUVA == 200; });
}

TEST_F(Monsters, TheIceBossStrikesThriceInItsUltimate) {
    Hire(RBA_brave);
    Kind(MA_IceBoss).iceBossSkillTime = 3;
    Stage({{MA_IceBoss, {1.3f, 0}}});
    Kind(MA_IceBoss).isNotOnHit = true;
    Monster().attacks.time_rate_attacked = 100;
    RunUntilRoleIsHurt();
    RunUntil([] { return Monster().IsFree(); });
    EXPECT_EQ(Damage(Role()), 30);
    // Ends just short of the skill time of 3, so an unchanged 30 shows that three blows of 10 came
    // from a single ultimate.
    Run(2.9f);
    EXPECT_EQ(Damage(Role()), 30);
}

}  // namespace
}  // namespace myriad
