/*
 * Plays levels from their opening to a win or a defeat and checks what comes of it: the next
 * level, money, hearts, scores and the save. Where the way through the waves matters, a test fills
 * the plan and calls Open. The others call Stage, mostly force the outcome with a direct kill or a
 * time limit, and wait for the result.
 */
#include "battle/battle_test.h"
#include "engine/core/log.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Level = BattleTest;

TEST_F(Level, RunsFromFlyInThroughItsWavesToTheNextAndSaves) {
    // Five times a monster's life, so that the waves fall quickly.
    Hire(RBA_brave).power = 5000;
    AddWave({Entry(MA_Stone, 2)});
    AddWave({Entry(MA_Tree)});
    AddWave({Entry(MA_Stone)});
    Open(3);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"任务开始", "新手地图"}));
    EXPECT_TRUE(Map().team.listHomeHomeRole.empty());

    // Titles count levels from 1, so level 3 reads as 4. Waiting for them one after another also
    // checks their order.
    for (const char* title : {"第 4-1 关", "第 4-2 关", "第 4-最终 关", "任务完成"})
        RunUntil([&] { return std::ranges::count(Texts(), title) > 0; });
    RunToNextMap();

    EXPECT_EQ(Map().MapLevelNow, 4);
    // Four monsters at 10 each.
    EXPECT_EQ(GameState().money(), 40);
    const BigInteger money = GameState().money();
    // Reading replaces the state in memory, so the checks below see what was saved.
    GameState().Read();
    EXPECT_EQ(GameState().gameWave(), 4);
    EXPECT_EQ(GameState().money(), money);
}

TEST_F(Level, SpawnsTheEntriesOfItsRangeBossFirstAndSkipsUnknownMonsters) {
    std::vector<std::string> log;
    const LogRedirect redirect([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    ConfigMonsterWork ranged = Entry(MA_Tree);
    ranged.mapLevel = 20;
    ranged.mapLevelOut = 40;
    AddWave({ranged, {.name = "nobody", .count = 1}, Entry(MA_FireBoss)});

    // The range includes 20 and excludes 40, so at 19 and 40 the boss comes alone. It is listed
    // last and still has index 0.
    for (const auto& [level, count] : {std::pair{19, 1u}, {20, 2u}, {39, 2u}, {40, 1u}}) {
        Open(level);
        Run(0.2f);
        EXPECT_EQ(MonsterCount(), count) << level;
        EXPECT_TRUE(Monster(0).isBoss());
    }
    EXPECT_THAT(log, Contains(HasSubstr("nobody")));
}

TEST_F(Level, AWinJumpsUpToTheBestLevelAndPaysForTheJump) {
    Hire(RBA_brave);
    // Sets the best level, which stays at 50 when Stage goes back to level 2.
    GameState().JumpGameWave(50);
    Bonus().jumpMap = 4;
    Bonus().nEvolutionFlyJumpScore = 3;
    Stage({{MA_Stone}}, 2);
    Kill(Monster());
    RunToNextMap();
    // The win leads from 2 to 3 and the jump adds 4. Those 4 levels pay 3 each, hence the 12
    // below.
    EXPECT_EQ(Map().MapLevelNow, 7);
    EXPECT_EQ(GameState().saveAchievement().scoreTotalForJump, 12);
}

TEST_F(Level, EvolvesByItselfFromTheChosenLevelWonOrLost) {
    Hire(RBA_brave);
    GameState().dataSave.saveAutoFly.autoFly = 8;
    // Winning level 7 merely reaches the chosen 8. Finishing 8 or 9 starts again from 0, even
    // after a defeat, which gives the two toasts.
    for (const auto& [level, wins, next] : {std::tuple{7, true, 8}, {8, true, 0}, {9, false, 0}}) {
        Stage({{MA_Stone}}, level);
        wins ? Kill(Monster()) : Map().team.KillAll();
        RunToNextMap();
        EXPECT_EQ(Map().MapLevelNow, next) << level;
    }
    EXPECT_THAT(toasts, ElementsAre("自动跃迁成功", "自动跃迁成功"));
}

TEST_F(Level, EachHeartRevivesOnceAndTheLastDeathLosesIt) {
    Hire(RBA_brave);
    Bonus().nEvolutionRelife = 2;
    Stage({{MA_Stone}});
    Fight();
    for (const int heartsLeft : {1, 0}) {
        Role().AddRoleHP(-5000);
        EXPECT_NEAR(RunUntil([] { return Role().CanLook(); }), 1.5, 0.05);
        EXPECT_EQ(Map().team.counRelife, heartsLeft);
        EXPECT_EQ(Role().AddRoleHP(-5000), 0) << "a revived role is safe for a second";
        // Outlasts the second of protection, so that the next blow lands.
        Run(1.1f);
    }
    Role().AddRoleHP(-5000);
    EXPECT_TRUE(Map().GetGameOver());
}

TEST_F(Level, ARetryStartsAtOnceAndBringsTheRolesHomeBetweenWaves) {
    Hire(RBA_brave);
    Hire(RBA_brave);
    AddWave({Entry(MA_Stone)});
    AddWave({Entry(MA_Stone)});
    Open(5);
    // This first attempt has a fly-in to wait for, while the retry below must be in play as soon
    // as its map opens.
    RunUntil([] { return Map().flow.isGaming; });
    Map().team.KillAll();
    EXPECT_THAT(Texts(), Contains("任务失败"));
    RunToNextMap();
    EXPECT_EQ(Map().MapLevelNow, 5);
    EXPECT_TRUE(Map().flow.isGaming);

    Role(1).PlayerDeath();
    // Puts the fallen role away from home, so that its place in the next wave shows it was brought
    // back.
    Role(1).rigidbody2D->SetPosition({0, 2});
    Kill(Monster());
    RunUntil([] { return Map().waves.WaveGame == 2; });
    EXPECT_TRUE(Role(1).CanLook());
    EXPECT_LT(Role(1).Position().y, -3);

    Kill(Monster());
    RunToNextMap();
    // The defeat had raised the count, and the win clears it.
    EXPECT_EQ(HomeLand::Instance()->countDeathMap, 0);
}

TEST_F(Level, RunningOutOfTimeLosesOnceWhateverTheHearts) {
    for (int i = 0; i < 3; ++i) Hire(RBA_brave);
    Bonus().nEvolutionRelife = 5;
    Kind(MA_DesertBoss).time_over = 2;
    Stage({{MA_DesertBoss}});
    Frame();
    EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("限时关卡:倒计时:1\\.9[0-9] 剩余:1")));
    const std::int64_t attempts = GameState().dataSave.loadSave.gameCount;
    RunUntil([] { return Map().GetGameOver(); }, 2);
    // Three roles fall at once, yet that makes one defeat and one attempt.
    EXPECT_EQ(HomeLand::Instance()->countDeathMap, 1);
    EXPECT_EQ(GameState().dataSave.loadSave.gameCount, attempts + 1);
    Run(3);
    EXPECT_EQ(mapsOpened, 1);
}

TEST_F(Level, NobodyStandsUpUnderTheDefeatBanner) {
    Hire(RBA_brave);
    Bonus().nEvolutionRelife = 2;
    Stage({{MA_Stone}});
    Fight();
    Map().flow.LimitTime(0.5f);
    RunUntil([] { return Map().GetGameOver(); }, 1);
    // Longer than the 1.5 seconds a revival takes, so a role that was going to stand up would have
    // done so.
    Run(1.9f);
    EXPECT_THAT(Texts(), Contains("任务失败"));
    EXPECT_TRUE(Map().team.IsWipedOut());
    EXPECT_EQ(Map().team.counRelife, 2);
}

TEST_F(Level, AStalemateEndsAfterFiveMinutes) {
    Hire(RBA_brave);
    // Without Fight the roles stay idle and neither side can win. The loop gives up at 400 seconds
    // if no end comes.
    Stage({{MA_Stone}});
    while (!Map().GetGameOver() && Time::Now() < 400) Frame(Time::kLongestFrame);
    EXPECT_NEAR(Time::Now(), 300, 1);
}

TEST_F(Level, FollowsHiringAndIsLostWhenTheLastRoleStandingIsDismissed) {
    Hire(RBA_brave);
    Stage({{MA_Stone}});
    const Ref<PerfabHomeRole> first = Role();
    Hire(RBA_hunter);
    HomeLand::Instance()->UpdateRoleList();
    Frame();
    EXPECT_EQ(first.Get(), &Role(0));
    // Two roles with 100 power each.
    EXPECT_EQ(Map().shipFire.HomeTotalPower, 200);

    first->PlayerDeath();
    EXPECT_FALSE(Map().GetGameOver());
    // The hunter was the last one standing, so its dismissal ends the level.
    Dismiss(GameState().listRoleData[1]);
    EXPECT_TRUE(Map().GetGameOver());
}

TEST_F(Level, CannotBeLostOnceItsBossHasFallen) {
    Hire(RBA_brave);
    Stage({{MA_FireBoss}});
    Kill(Monster());
    Role().AddRoleHP(-5000);
    RunToNextMap();
    EXPECT_EQ(Map().MapLevelNow, 1);
}

}  // namespace
}  // namespace myriad
