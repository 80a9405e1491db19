/*
 * Checks what a kill pays and how a level closes: money, fragments, dropped items, scores, pets
 * and the award panel. Bonuses, drop rows and the plan are written first, then Stage or Open
 * starts the level, and the kills are read back from the game state. Chances are set to 10000,
 * which is certain, wherever a test counts on a drop. Drops and fragments still in flight hold the
 * level open, so results that depend on the win are read after RunUntil.
 */
#include <set>

#include "battle/battle_test.h"
#include "battle/drops/award_slot.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Rewards : public BattleTest {
protected:
    static int ItemsHeld() { return GameState().countPackage - GameState().CountFreePackages(); }
    // A reference into the live table, so assigning to it changes the next roll. The index of a
    // row is the quality it stands for.
    static auto& DropRows() { return ConfigDescription::Instance()->packageConfig.onfigOutputPercent.trees; }
};

TEST_F(Rewards, MoneyTakesEveryMultiplierAndFragmentsTheBuffTwice) {
    Hire(RBA_brave);
    Bonus().nEvolutionGameIntensity = 3;
    Bonus().bigCollectionMoney = 5000;
    Bonus().gBufferMoneyX = 2;
    plan.PetUpgradChipsPercnet = 10000;
    Stage({{MA_Stone}});
    Kill(Monster());
    // A kill pays 10 without bonuses; here it pays 135, and both tallies must receive the same
    // sum.
    EXPECT_EQ(GameState().money(), 45 * 3);
    EXPECT_EQ(GameState().moneySeconds(), 45 * 3);
    EXPECT_EQ(GameState().PetChip(), 4);
}

TEST_F(Rewards, ADropHoldsOffTheWinUntilItIsStoredOrSold) {
    Hire(RBA_brave);
    Kind(MA_Stone).drop_percent = 10000;
    // Two drops meet one slot: one is stored, the other becomes weapon score, and both count as
    // equipment found.
    GameState().countPackage = 1;
    Stage({{MA_Stone}, {MA_Stone, {2, 0}}});
    Kill(Monster(0));
    Kill(Monster(1));
    EXPECT_NEAR(RunUntil([] { return Map().GetGameOver(); }), 1.8, 0.1);
    EXPECT_EQ(ItemsHeld(), 1);
    EXPECT_GT(GameState().saveAchievement().scoreTotalForWeapon, 0);
    EXPECT_EQ(GameState().saveAchievement().TotalEquips, 2);
}

TEST_F(Rewards, QualitiesOpenByLevelAndTheTeamRaisesOnlyTheHighOnes) {
    Hire(RBA_brave);
    const auto roll = [] {
        std::multiset<int> qualities;
        for (int i = 0; i < 400; ++i) qualities.insert(Map().drops.RandDropItem()->quality());
        return qualities;
    };
    DropRows() = {{0, 10}, {0, 10}, {5, 10}, {6, 10}, {0, 10}};
    Stage({{MA_Stone}}, 5);
    const std::multiset<int> early = roll();
    // At level 5 the row that opens at 6 is shut. Quality 4 does not appear either, although its
    // own row opens at 0.
    EXPECT_THAT(std::set(early.begin(), early.end()), ElementsAre(0, 1, 2));

    DropRows() = {{0, 10}, {}, {}, {}, {}, {}, {0, 10}};
    GameState().totals.WeaponPercent[0] = GameState().totals.TotalWeaponPercent = 80000;
    // The bonus of 80000 adds 800%, so quality 6 weighs 90 against an unraised 10 for quality 0:
    // nine in ten of 400 rolls is 360. The margin of 25 is about four standard deviations.
    EXPECT_NEAR(static_cast<double>(roll().count(6)), 360, 25);
}

TEST_F(Rewards, ABossFillsThePanelClearsTheFieldAndEndsTheLevel) {
    Hire(RBA_brave);
    const ConfigPetCultivation& pet =
        *ConfigDescription::configGameExplore().GameCultivationConfig.IndexPet(1);
    Kind(MA_IceBoss).drop_percent = 5000;
    Kind(MA_Stone).drop_percent = 10000;
    // The boss's 5000 would leave its drop to chance; the buff makes it certain.
    Bonus().gBufferDropPercentX = 2;
    plan = {.PetUpgradXChipsPercnet = 10000, .dropPetLevel = 0, .listPets = {{pet.name, 1}}};
    ConfigMonsterWork boss = Entry(MA_IceBoss);
    boss.score = 5;
    boss.scoreLevel = 2.5;
    AddWave({boss, Entry(MA_Stone, 2)});
    AddWave({Entry(MA_Tree)});
    GameState().dataSave.loadSave.lastWave = 3;
    Open(3);
    Frame();

    Monster(0).AttackedHP(-400, HitCode::kPlain, HitSource::kDrone);
    Monster(1).AttackedHP(-1600);
    Kill(Monster(0));
    EXPECT_EQ(MonsterCount(), 1u);
    RunUntil([] { return Map().award.gameObjectEndAward->IsShown(); });

    // The total is 400 + 1600 + the 600 that finish the boss. The 1600 fall on a monster with 1000
    // health, so only 2000 are effective. The drone's share is 400 / 2600 = 15.38%.
    EXPECT_THAT(Texts(), Contains("总伤害:2600\n有效伤害:2000\n\n猎人自爆人总伤害\n400(占比15.38%)"));
    EXPECT_THAT(Texts(), Contains(HasSubstr(pet.name)));
    EXPECT_EQ(ItemsHeld(), 2) << "the boss's item, and the drop that was still in flight";
    EXPECT_EQ(GameState().money(), 20);
    EXPECT_EQ(GameState().score(), 12);
    EXPECT_EQ(GameState().secondsScore(), 12);
    EXPECT_EQ(GameState().CountPets(1), 1);
    EXPECT_EQ(GameState().PetChip(), 3);

    Map().OnClick(PerfabHomeMap::kCloseAward);
    EXPECT_FALSE(Map().award.gameObjectEndAward->IsShown());
    // A Ref turns null when its object is destroyed, so it can tell when the map goes. Until then
    // the wave counter must stay at 1, although a second wave is planned.
    const Ref<PerfabHomeMap> map = Map();
    RunUntil([&] {
        EXPECT_TRUE(!map || map->waves.WaveGame == 1);
        return !map;
    });
    EXPECT_EQ(GameState().gameWave(), 4);
}

}  // namespace
}  // namespace myriad
