/*
 * Checks what a player builds up over time: currencies, levels, evolution nodes, cards,
 * achievements and missions. A test changes the state through its own methods or sets saved fields
 * directly, and where a bonus is derived it calls Calculate before reading the result. The tests
 * that Save and then Restart show which results survive in the save and which are worked out again
 * from it.
 */
#include "fixtures/state_fixture.h"

namespace myriad {
namespace {

using Progress = StateFixture;

TEST_F(Progress, CurrenciesKeepTheirLifetimeTotals) {
    const SaveAchievement& record = state->saveAchievement();
    state->AddMoney(10);
    state->AddMoney(20, MoneySource::kOffline);
    // Spending more than the 30 held stops the balance at 0, while moneyTotalUsed takes the full
    // 50. The score, below, may go negative.
    state->AddMoney(-50);
    state->AddMoney(5);
    EXPECT_EQ(state->money(), 5);
    EXPECT_EQ(record.moneyTotal, 35);
    EXPECT_EQ(record.moneyTotalUsed, 50);
    EXPECT_EQ(record.moneyTotalForOffline, 20);
    EXPECT_EQ(record.moneyMaxLast, 30);

    state->AddScore(5, ScoreSource::kJump);
    state->AddScore(-10, ScoreSource::kJump);
    EXPECT_EQ(state->score(), -5);
    EXPECT_EQ(record.scoreTotal, 5);
    EXPECT_EQ(record.scoreTotalForJump, 5);
}

TEST_F(Progress, SignInsAndTheMoneyBuffMultiplyRewards) {
    // The money factor is 1 + buff + days, as in 1 + 2 + 3 = 6. Essence rises in coarser steps:
    // nine days double it and twenty-five make it fourfold.
    const std::array<int, 4> cases[] = {{0, 0, 1, 10}, {2, 3, 6, 20}, {0, 9, 10, 20}, {0, 25, 26, 40}};
    for (const auto& [buff, days, moneyFactor, essenceForTen] : cases) {
        state->bonus.gBufferMoneyX = buff;
        state->dataSave.saveGameBase.signMax = days;
        EXPECT_EQ(state->DoubleValueMoney(), moneyFactor);
        EXPECT_EQ(state->DoubleValueScore(10), essenceForTen);
    }
}

TEST_F(Progress, AJumpNeverPassesTheBestLevel) {
    state->JumpGameWave(50);
    // The best level stays 50 while the run drops to 40. A step of 10 from 45 is cut to 5, which
    // reaches 50; from the best level itself a step of 1 gets through, to 51.
    state->JumpGameWave(40);
    EXPECT_EQ(state->NextGameWave(5), 5);
    EXPECT_EQ(state->NextGameWave(10), 5);
    EXPECT_EQ(state->NextGameWave(10), 1);
    EXPECT_EQ(state->gameWave(), 51);
    EXPECT_EQ(state->mapLevelMax(), 51);
}

TEST_F(Progress, EvolvingBanksThePointsOnceAndStartsANewRun) {
    for (const char* node : {"intensity", "keep", "start"}) state->CreateHomeEvolution(node)->AddLevelUp();
    state->Captain()->saveRoleBase->power_level = 10;
    state->Calculate();
    state->AddMoney(99);
    state->JumpGameWave(105);
    // With false the points are worked out but the seconds stay at 0.
    state->CalculateEvolution(false);
    EXPECT_EQ(state->evolutionNow, 165);
    EXPECT_EQ(state->evolutionSeconds(), 0);
    state->CalculateEvolution(true);
    EXPECT_EQ(state->evolutionSeconds(), 30);

    state->dataSave.saveGameBase.evolutionOffline = 35;
    state->InitEvolution();
    EXPECT_EQ(state->money(), 0);
    EXPECT_EQ(state->gameWave(), 10);
    EXPECT_EQ(state->Captain()->PowerLevel(), 2);
    EXPECT_EQ(state->Captain()->PowerPrice(), 121);
    // A second reset must not bank the points again: 165 + 35 offline points stay 200.
    state->InitEvolution();
    EXPECT_EQ(state->evolution(), 200);
    EXPECT_EQ(state->saveAchievement().evolutionTotal, 200);
}

TEST_F(Progress, TheChosenMapKindMovesTheStartLevel) {
    // In these cases mapPoint only moves the start down, from 10 to 7 or from 20 to 19, and leaves
    // the low starts 4 and 0 alone.
    const std::array<int, 3> cases[] = {{10, 0, 10}, {10, 2, 7},  {10, 3, 10},
                                        {4, 2, 4},   {20, 4, 19}, {0, 2, 0}};
    for (const auto& [start, mapPoint, level] : cases) {
        state->dataSave.saveEvolution.mapPoint = mapPoint;
        state->dataSave.InitEvolution(start);
        EXPECT_EQ(state->gameWave(), level);
    }
}

TEST_F(Progress, NodesGrowDearerAndCanBeSwitchedOff) {
    EXPECT_EQ(state->CreateHomeEvolution("unknown"), nullptr);
    const auto node = state->CreateHomeEvolution("package");
    for (const int price : {1, 3, 5, 9}) {
        EXPECT_EQ(node->Pirce(), price);
        // A second lookup by the same name shares the saved record, so node sees the new price and
        // the list keeps one element.
        state->CreateHomeEvolution("package")->AddLevelUp();
    }
    EXPECT_EQ(state->dataSave.saveEvolution.treesEvolutionHome.size(), 1);
    state->Calculate();
    EXPECT_EQ(state->countPackage, 5);
    node->save->disable = true;
    state->Calculate();
    EXPECT_EQ(state->countPackage, 3);

    ConfigEvolutionRole& row = tables->evolutionConfig.configEvolution.treesRoles[0];
    row.isBigValue = true;
    // Past the end of the price list the last price, 1000, repeats.
    row.bigValues = {{100, 1}, {1000, 2}};
    const auto listed = state->CreateRoleEvolution("power");
    for (const int price : {100, 1000, 1000}) {
        EXPECT_EQ(listed->Pirce(), price);
        listed->AddLevelUp();
    }
}

TEST_F(Progress, ACardGathersChipsAndLuck) {
    const RoleCollectionPtr card = state->AddCollection("sun", -10);
    EXPECT_FALSE(card->isExist());
    card->AddChip(1);
    EXPECT_EQ(state->Captain()->power, 101);
    EXPECT_FALSE(card->CanUpgrade());
    // One chip is already held, so a plain 64-bit sum would overflow; the stock stops at
    // 100,000,000.
    card->AddChip(INT64_MAX);
    EXPECT_EQ(card->Chips(), 100'000'000);
    EXPECT_TRUE(card->CanUpgrade());
    // Each failure adds 2000 to the first 2000, up to certainty: five failures would make 12000
    // and give 10000.
    for (const auto& [fails, chance] : {std::pair(0, 2000), std::pair(3, 8000), std::pair(5, 10000)}) {
        card->saveCollectionCard->countFails = fails;
        EXPECT_EQ(card->PercentUpgrade(), chance);
    }
    EXPECT_EQ(state->CheckCollectionFull("sun"), nullptr);
    card->SetLevel(2);
    EXPECT_FALSE(card->CanUpgrade());
    EXPECT_EQ(state->CheckCollectionFull("sun"), card);
    EXPECT_NE(state->CheckCollectionNotFull("moon"), nullptr);
}

TEST_F(Progress, AGroupsBonusFollowsItsLowestCardAndCountsSurviveARestart) {
    state->AddCollection("sun", 1)->SetLevel(2);
    state->AddCollection("moon", 1)->SetLevel(1);
    state->Save();
    Restart();
    EXPECT_EQ(state->CountsOwnCollection, 2);
    EXPECT_EQ(state->StarsOwnCollection, 3);
    EXPECT_TRUE(state->roleAchievement.listRoleAchievements[1]->CanUp());
    // The group goes by its lowest card, moon at level 1, which grants doubled money. The star
    // count instead adds up the cards, 2 + 1 = 3.
    EXPECT_EQ(state->bonus.bigCollectionMoney, 20000);
    EXPECT_EQ(state->listCollectionGroup[0]->ValueString(), "+1<sprite=5><br>金币X2倍");
    EXPECT_EQ(state->GetJumpMap(), 200);
    state->dataSave.saveCollection.isJump = false;
    EXPECT_EQ(state->GetJumpMap(), 0);

    state->FindRoleCollection("moon")->SetLevel(2);
    state->Calculate();
    EXPECT_EQ(state->listCollectionGroup[0]->ValueString(), "+2<sprite=5><br>暴击伤害+50%");
    EXPECT_EQ(state->bonus.nCollectionDoubleValue, 0) << "only cards grant critical damage";
}

TEST_F(Progress, AnAchievementPaysOnceEvenAcrossRestarts) {
    // Fetches the chain anew on each call, so nothing obtained before Restart is used after it.
    const auto chain = [&](int index) { return RoleAchievement::Instance()->listRoleAchievements[index]; };
    state->AddMoney(9999);
    EXPECT_FALSE(chain(0)->CanUp());
    state->AddMoney(1);
    EXPECT_TRUE(chain(0)->CanUp());
    EXPECT_FALSE(chain(2)->CanUp()) << "the game does not count this statistic";
    EXPECT_EQ(state->roleAchievement.AddRoleAchievement("rich"), 5);
    state->Save();
    Restart();
    EXPECT_EQ(state->roleAchievement.AddRoleAchievement("rich"), 0);
    EXPECT_EQ(state->score(), 5);
    EXPECT_EQ(chain(0)->LastRoleAchievementItem()->itemAchievement->name, "richer");
    EXPECT_FALSE(chain(0)->CanUp());
}

TEST_F(Progress, MissionsCountOnlyTheirOwnEventsUpToTheTarget) {
    LoadTree(
        R"({"saveMission":{"listMissions":[{"name":"fire"},{"name":"boss"},{"name":"dice"},{"name":"eggs"},{"name":"top"}]}})");
    state->MissionMapFire(25);
    state->MissionMapIce(1);
    state->MissionMapBoss("giant", 2);
    state->MissionMapBoss("worm", 1);
    state->MissionDices(2, 3);
    state->MissionDices(1, 1);
    state->AddPetCount("cat", 4);
    state->AddPetCount("cat", -9);
    const RoleItemPtr item = state->CreateRoleItem("sword");
    for (int i = 0; i < 20; ++i) item->DoUpgradeLevel();

    const SaveMission& missions = state->dataSave.saveMission;
    std::vector<int> values;
    for (const auto& mission : missions.listMissions) values.push_back(mission->value);
    // Fire stops at 10 of its 25 and is the one complete mission. The worm, the second dice call
    // and the removed eggs leave their missions unchanged, and twenty upgrades count once for the
    // top level.
    EXPECT_THAT(values, testing::ElementsAre(10, 2, 3, 4, 1));
    EXPECT_EQ(missions.countComplete(), 1);
    EXPECT_FALSE(missions.isComplete());
}

TEST_F(Progress, MissionDaysAdvanceWithTheirAwardAndNeverRepeatAKey) {
    SaveMission& missions = state->dataSave.saveMission;
    // The second day asks for five missions, but the table has only three keys.
    for (const auto& [awarded, count] :
         {std::pair(false, 2), std::pair(true, 3), std::pair(false, 3), std::pair(true, 2)}) {
        // Without an award the third case keeps the same three missions; with one loadMission
        // moves on to the next day. The flag is cleared for the new day.
        missions.isAward = awarded;
        missions.loadMission();
        EXPECT_EQ(missions.listMissions.size(), count);
        EXPECT_FALSE(missions.isAward);
    }
}

}  // namespace
}  // namespace myriad
