/*
 * Checks the ship's own fire: a tap, a held finger, automatic shots and the strike that opens a
 * wave. Input goes through HomeLand in screen coordinates, and the tests count the shots in the
 * air or read the damage once they have landed.
 */
#include "battle/battle_test.h"
#include "engine/gfx/camera.h"

namespace myriad {
namespace {

class Ship : public BattleTest {
protected:
    // Needs an open map, because the camera is looked up from the map's field. Aim points can then
    // be given in the same units as monster positions.
    static Vec2 OnScreen(Vec2 point) { return Map().field->FindAbove<Camera>()->WorldToScreen(point); }
    static std::size_t Shots() { return Map().projectiles.mapBullet.size(); }
};

TEST_F(Ship, ATapBurstsWhereItWasAimed) {
    Hire(RBA_brave);
    Hire(RBA_brave).power = 300;
    Bonus().nEvolutionHomeAttakPower = 2500;
    Stage({{MA_Stone, {1, 1}}, {MA_Stone, {1.8f, 1}}, {MA_Stone, {-1, 1}}});
    HomeLand::Instance()->OnClick(OnScreen({1, 1}));
    RunUntil([] { return Shots() == 0; });

    // The mean attack of 200, times 0.5 + 0.25.
    EXPECT_EQ(Damage(Monster(0)), 150);
    EXPECT_EQ(Damage(Monster(1)), 150);
    EXPECT_EQ(Damage(Monster(2)), 0);
    // Two monsters took 150 each; the third, two units from the aim, adds nothing.
    EXPECT_EQ(GameState().saveAchievement().attackTotal, 300);
}

TEST_F(Ship, AHeldFingerKeepsTheAllowedShotsInTheAir) {
    Hire(RBA_brave);
    Stage({{MA_Stone}});
    HomeLand::Instance()->OnTouchHold(OnScreen({-2, 0}));
    Run(2.5f);
    // Lifting the finger stops new shots, and the three in the air need time to land.
    EXPECT_EQ(Shots(), 3u);
    HomeLand::Instance()->OnTouchUp();
    Run(1.5f);
    EXPECT_EQ(Shots(), 0u);
}

TEST_F(Ship, AutomaticFireTakesTheNearestMonsterAndIgnoresAHeldFinger) {
    Hire(RBA_brave);
    Bonus().nLevelEvolutionHomeAttakBegin = Bonus().nLevelEvolutionHomeAttakRadius = 1;
    ConfigDescription::Instance()->homeConfig.configGame.timeAutoAttack = 2;
    Stage({{MA_Stone, {-2, 2}}, {MA_Stone, {1, -1}}});
    HomeLand::Instance()->OnTouchHold(OnScreen({-2, 2}));
    Run(5.5f);
    EXPECT_EQ(Damage(Monster(0)), 0);
    // The timer of 2 seconds fits twice into 5.5, giving two shots of 50, half of the mean attack
    // of 100.
    EXPECT_EQ(Damage(Monster(1)), 100);
}

TEST_F(Ship, OpensAWaveOnOrdinaryMonstersAfterLandingAndHurtsABossOnce) {
    Hire(RBA_brave);
    Hire(RBA_brave);
    Bonus().nEvolutionHomeAttakBegin = 3000;
    Bonus().nEvolutionBossHurt = 5000;
    // Roles that hardly move cannot reach a monster, so the damage read below is the ship's alone.
    for (const RoleDataPtr& record : GameState().listRoleData) record->runSpeedBase = 1e-3f;
    Kind(MA_Stone).isBornAnimator = Kind(MA_FireBoss).isBornAnimator = true;
    AddWave({Entry(MA_Stone), Entry(MA_FireBoss)});
    Open();
    Run(4);
    EXPECT_EQ(Damage(Monster(0)), 100);
    EXPECT_EQ(Damage(Monster(1)), 30);
}

}  // namespace
}  // namespace myriad
