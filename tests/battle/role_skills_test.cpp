/*
 * Checks how the roles choose targets, walk, strike, shoot, heal and use their skills. Tests stage
 * monsters at chosen points and then either let the role fight on, reading successive hits, or let
 * it fire once and freeze it, reading the damage of the whole field when the shots have ended.
 * Many positions are picked so that one monster lies just inside an effect and another outside it.
 * Roles and monsters are sometimes removed while a shot flies, so the tests take care not to reach
 * for what is gone.
 */
#include "battle/battle_test.h"
#include "battle/bullets/uav_control.h"
#include "battle/roles/skills/role_skill.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Roles : public BattleTest {
protected:
    /// The sizes of the next hits that the first monster takes.
    std::vector<std::int64_t> NextHits(int count) {
        std::vector<std::int64_t> hits;
        // A hit is seen as a change in damage between two checks, so two hits that land between
        // checks would be counted as one.
        while (std::ssize(hits) < count) {
            const std::int64_t before = Damage(Monster());
            RunUntil([&] { return Damage(Monster()) != before; });
            hits.push_back(Damage(Monster()) - before);
        }
        return hits;
    }

    // Follows the order of the live list. A monster that died or vanished leaves no entry, so
    // later ones move up.
    static std::vector<std::int64_t> Damages() {
        std::vector<std::int64_t> damages;
        for (const auto& monster : Map().waves.listHomeHomeLode) damages.push_back(Damage(*monster));
        return damages;
    }

    /// Lets the first role fire once, and holds it while the shot flies.
    void FireOnce() {
        Fight();
        RunUntil([] { return !Map().projectiles.mapBullet.empty(); });
        // Without this the role would shoot again, and the damage would no longer come from one
        // shot.
        Role().SetEnabled(false);
    }

    void RunUntilShotsEnd() {
        // Holds at once when nothing is in flight, so a shot has to be fired first.
        RunUntil([] { return Map().projectiles.mapBullet.empty(); });
    }
};

TEST_F(Roles, GoForOrdinaryMonstersBeforeABossAndWaitForAnEscortToBeBorn) {
    Hire(RBA_brave);
    Kind(MA_Stone).isBornAnimator = true;
    Stage({{MA_FireBoss, {0, 1}}, {MA_Stone, {3, 2}}});
    // The boss is nearer and ready, but while its escort is still being born there is no target at
    // all, rather than the boss.
    EXPECT_EQ(Map().targets.FindTarget({0, 0}), nullptr);
    RunUntil([] { return Monster(1).CanLook(); });
    EXPECT_EQ(Map().targets.FindTarget({0, 0}), &Monster(1));
    Kill(Monster(1));
    EXPECT_EQ(Map().targets.FindTarget({0, 0}), &Monster(0));
}

TEST_F(Roles, WalkBackIntoTheShipWhenNoMonsterIsLeft) {
    Hire(RBA_brave).runSpeedBase = 6;
    plan.PetUpgradChipsPercnet = 10000;  // The fragment in flight holds the level open.
    Stage({{MA_Stone}});
    // Watches the role without keeping a hold on its lifetime: it reads as null once the role has
    // walked in and been destroyed.
    const Ref<PerfabHomeRole> role = Role();
    Fight();
    Kill(Monster());
    RunUntil([&] { return !role; });
    EXPECT_FALSE(Map().GetGameOver());
    EXPECT_FALSE(GameState().Captain()->perfabHomeRole);
}

TEST_F(Roles, TheBraveWalksUpAndStrikesItsComboAgainAndAgain) {
    Hire(RBA_brave);
    Stage({{MA_Stone, {2, 2}}});
    Fight();
    // The fourth hit shows that the combo starts over at 50.
    EXPECT_THAT(NextHits(4), ElementsAre(50, 70, 100, 50));
}

TEST_F(Roles, TheBravesBlessingMakesItImmuneAndTwiceAsFastForAWhile) {
    Hire(RBA_brave).work_SkillTime = 2500;
    RoleTable().configBraveSkill.time_cd = 4;
    // Enough health to outlast a whole fight, so the hits never run out.
    Kind(MA_Stone).hp = 100000;
    Stage({{MA_Stone, {1, 0}}});
    Fight();
    EXPECT_NEAR(RunUntil([] { return Role().FreeSkill(); }), 3.5, 0.5);
    EXPECT_EQ(Role().AddRoleHP(-100), 0);
    EXPECT_THAT(Texts(), Contains("免疫"));

    // Lines the clock up with a hit. Started at any other moment, the three hits timed below would
    // include part of a wait.
    NextHits(1);
    const double start = Time::Now();
    NextHits(3);
    EXPECT_NEAR(Time::Now() - start, 0.5, 0.06);
    RunUntil([] { return !Role().FreeSkill(); }, 3);
    EXPECT_EQ(Role().AddRoleHP(-100), -100);
}

TEST_F(Roles, AGodBraveStacksUpUntilItPauses) {
    Hire(RBA_brave, kGod);
    Stage({{MA_Stone, {1, 0}}});
    Fight();
    // The plain combo is 50, 70, 100; the stacks double the second and third blows. After the
    // pause the next blow is a bare 50 again.
    EXPECT_THAT(NextHits(3), ElementsAre(50, 140, 200));
    EXPECT_TRUE(Role().gameObjectGoldSlider->IsShown());
    Role().PlayDizzy(1.5f);
    EXPECT_THAT(NextHits(1), ElementsAre(50));
}

TEST_F(Roles, AFlowersShotSlowsItsTargetAndSplitsToTheFarthestNearby) {
    Hire(RBA_flower);
    RoleTable().configBulletFlower.divide = 1;
    Bonus().nEvolutionFlowerBulletDivides = 1;
    Kind(MA_Stone).speed_move = 1000;
    Stage({{MA_Stone, {0, 1}},
           {MA_Stone, {0.8f, 1.4f}},
           {MA_Stone, {-1.3f, 1.4f}},
           {MA_Stone, {1.7f, 1.4f}},
           {MA_Stone, {3.5f, 1}}});
    FireOnce();
    RunUntilShotsEnd();
    // One split from the table and one from the bonus make two, each at half of 100. They go to
    // the monsters 1.36 and 1.75 away, passing over the one at 0.89 because it is nearer and the
    // one at 3.5 because it is out of reach.
    EXPECT_THAT(Damages(), ElementsAre(100, 0, 50, 50, 0));
    EXPECT_FLOAT_EQ(Monster().chase.RunSpeed(), 0.5f);
    Run(1.1f);
    // The slowing to half speed has worn off after 1.1 seconds.
    EXPECT_FLOAT_EQ(Monster().chase.RunSpeed(), 1);
}

TEST_F(Roles, AFlowersShotOutlivesItsShooterAndItsTarget) {
    Hire(RBA_flower).DoublePercent = 10000;
    Stage({{MA_Stone, {0, 2.5f}}, {MA_Stone, {3, 2}}});
    FireOnce();
    // The shot must finish without its shooter. It then deals a plain 100, although DoublePercent
    // is at its full 10000.
    Role().Owner().Destroy();
    RunUntilShotsEnd();
    EXPECT_THAT(Damages(), ElementsAre(100, 0));

    RoleTable().configBulletFlower.divide = 3;
    Stage({{MA_Stone, {0, 2.5f}}, {MA_Stone, {1, 2.5f}}});
    FireOnce();
    Monster().Vanish();
    RunUntilShotsEnd();
    // The target vanished before the shot arrived. The neighbour one unit away stays unhurt
    // despite three splits, and is the only entry left.
    EXPECT_THAT(Damages(), ElementsAre(0));
}

TEST_F(Roles, FlowersShareOutTheWorstHurtWithinReach) {
    for (const RoleBodyAvatar avatar : {RBA_flower, RBA_flower, RBA_brave, RBA_brave}) Hire(avatar);
    RoleTable().configFlowerSkill.time = 0.1f;
    Stage({{MA_Stone, {3.5f, 2.5f}}});
    // The worst hurt of the four is parked out of reach, so it must keep its 900.
    Role(3).rigidbody2D->SetPosition({3, -4});
    const int wounds[]{150, 200, 300, 900};
    for (int i = 0; i < 4; ++i) Role(i).AddRoleHP(-wounds[i]);
    Role(0).SetEnabled(true);
    Role(1).SetEnabled(true);
    RunUntil([] { return Damage(Role(2)) < 300; });
    Run(0.1f);
    // Each heal is worth 100. The first goes to the 300, and the second to the 200 instead of the
    // same role again, which would have ended as 200 and 100 the other way round.
    EXPECT_THAT((std::array{Damage(Role(0)), Damage(Role(1)), Damage(Role(2)), Damage(Role(3))}),
                ElementsAre(150, 100, 200, 900));
}

TEST_F(Roles, AGodFlowerBindsItsTargetAndHealsEverybody) {
    Hire(RBA_flower, kGod);
    Hire(RBA_brave);
    Kind(MA_Stone).speed_move = 300;
    Kind(MA_Stone).eye_radius = 10;
    Stage({{MA_Stone, {2, 2}}});
    Role().SetEnabled(true);
    RunUntil([] { return Monster().timeLock > 0; });
    EXPECT_TRUE(Map().projectiles.mapBullet.empty());
    // The position is read one frame into the lock, because it is compared exactly after 1.9 more
    // seconds. With its sight and speed the monster would otherwise have moved.
    Frame();
    const Vec2 held = Monster().Position();
    Run(1.9f);
    EXPECT_EQ(Monster().Position(), held);
    EXPECT_GT(Damage(Monster()), 0);

    // The spot that was out of reach for the ordinary flowers. Both roles must still drop from 500
    // to 300.
    Role(1).rigidbody2D->SetPosition({3, -4});
    Role(0).AddRoleHP(-500);
    Role(1).AddRoleHP(-500);
    RoleTable().configFlowerSkill.time = 1;
    RunUntil([] { return Damage(Role(1)) < 500; });
    EXPECT_EQ(Damage(Role(0)), 300);
    EXPECT_EQ(Damage(Role(1)), 300);
}

TEST_F(Roles, TheRobotPullsHurtsAndTauntsMonstersAndMendsItsShield) {
    Hire(RBA_robot);
    RoleTable().configRobotSkill.time_cd = 0;
    RoleTable().configRobotSkill.robotShield = 2000;
    Bonus().nEvolutionShieldHP = 3000;
    Stage({{MA_FireBoss, {-2.5f, 0}}, {MA_Stone, {2, 1}}, {MA_Stone, {0, 2.5f}}, {MA_Stone, {3.5f, 0}}});
    // Wounded before the fight, so that there is something for the skill to mend.
    Role().AddRoleHP(-450);
    Fight();
    RunUntil([] { return Damage(Monster()) > 0; });

    EXPECT_THAT(Damages(), ElementsAre(100, 100, 100, 0));
    // The boss is hurt but not pulled. The two stones in reach are drawn in yet kept apart, and
    // the one at 3.5 is left alone.
    EXPECT_NEAR(Monster(0).Position().x, -2.5, 0.01);
    EXPECT_LT(glm::length(Monster(1).Position()), 1);
    EXPECT_GT(glm::distance(Monster(1).Position(), Monster(2).Position()), 0.4f);
    EXPECT_EQ(Monster(2).chase.targetHomeRole.Get(), &Role());
    EXPECT_EQ(Role().life.bigShieldHP, 250);
}

TEST_F(Roles, AHuntersShotPiercesEachMonsterOnceAndHalvesAfterItsFreeStrikes) {
    Hire(RBA_hunter);
    Bonus().nEvolutionHunterLineCouns = 1;
    RoleTable().configHunterSkill.radius_bullet = 0.9f;
    Stage({{MA_Stone, {0, 0}},
           {MA_Stone, {0.8f, 0}},
           {MA_Stone, {1.6f, 0}},
           {MA_Stone, {2.4f, -0.2f}},
           {MA_Stone, {1, 2}}});
    Role().rigidbody2D->SetPosition({-3.5f, 0});
    FireOnce();
    RunUntilShotsEnd();
    // The first hit and one free strike land in full, then the power halves: 100, 100, 50, 25. The
    // fourth stone is a little off the line but within the radius of 0.9; the last, two units up,
    // is not.
    EXPECT_THAT(Damages(), ElementsAre(100, 100, 50, 25, 0));
}

TEST_F(Roles, AHuntersShotThatOpensWithAOneBlowPiercesOnWithItsFullPower) {
    Hire(RBA_hunter).critical_percent = 10000;
    Bonus().nEvolutionHunterLineCouns = 1;
    RoleTable().configHunterSkill.radius_bullet = 0.9f;
    Stage({{MA_Stone, {0, 0}}, {MA_Stone, {0.8f, 0}}, {MA_Stone, {1.6f, 0}}});
    // Leaves 400 of 1000 health. Only this monster falls to the one-blow; the two unhurt ones
    // behind it take 100 and 50, so the size of the blow is not carried on.
    Monster(0).AttackedHP(-600);
    Role().rigidbody2D->SetPosition({-3.5f, 0});
    FireOnce();
    RunUntilShotsEnd();
    EXPECT_THAT(Damages(), ElementsAre(100, 50)) << "the first fell to the one-blow";
}

TEST_F(Roles, DronesBlastEverythingNearTheMonsterTheyTouchWithOrWithoutTheirHunter) {
    RoleData& hunter = Hire(RBA_hunter);
    hunter.DoublePercent = 10000;
    hunter.DoubleValue = 15000;
    RoleTable().configHunterSkill.call_helpers_count = 1;
    // With its hunter a drone's hit is a sure critical of 100 times 1.5. Without the hunter there
    // is nothing to roll with, and it stays at 100.
    for (const auto& [keepsHunter, hit] : {std::pair{true, 150}, {false, 100}}) {
        Stage({{MA_Stone, {0, 2.5f}}, {MA_Stone, {0.7f, 2.5f}}, {MA_Stone, {3.5f, 0.5f}}});
        Role().rigidbody2D->SetPosition({-1, -2});
        Role().skill->CallUVAHelp();
        if (!keepsHunter) Role().Owner().Destroy();
        // Taken out of the blast after the drones have started, about three units from the nearest
        // stone.
        Monster(2).rigidbody2D->SetPosition({3.8f, 2.6f});
        RunUntil([] { return Map().projectiles.CountUAV() == 0; });
        EXPECT_THAT(Damages(), ElementsAre(hit, hit, 0));
        // Holds in the second round as well, 200 after 300, so the total starts again with each
        // staged battle.
        EXPECT_EQ(Map().award.bigTotalAPowerUVA, 2 * hit);
    }
}

TEST_F(Roles, AHunterWaitsWhileItsDronesAreAtTheLimit) {
    Hire(RBA_hunter, kGod);
    ConfigHunterSkill& table = RoleTable().configHunterSkill;
    // Replaces the whole row, so fields not named here fall back to their defaults. No cooldown
    // and no drone speed mean that only the limit can stop the calls, and the drones never arrive
    // and use themselves up.
    table = {.cd_skill = 0,
             .call_helpers_count = 1,
             .max_helpers = 6,
             .speed_UAV = 0,
             .power_add_god = {{2, 30000}}};
    Stage({{MA_Stone, {2.8f, 0}}});
    Fight();
    Run(3);
    EXPECT_EQ(Map().projectiles.CountUAV(), 6);
    // The god entry's 30000 triples the usual 100.
    EXPECT_EQ(Map().field->FindBelow<UAVControl>()->power, 300);
    EXPECT_EQ(Damage(Monster()), 0);
}

}  // namespace
}  // namespace myriad
