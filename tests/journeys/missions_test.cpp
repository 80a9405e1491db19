/*
 * Plays the daily missions from drawing the list to claiming, locking, refreshing and expiry. The
 * fixture reduces the tables to one mission and one award, so drawn rows are alike and sums can be
 * worked out by hand. Most tests draw a list, finish it with a direct report of two fire kills,
 * claim through the dialog and then compare the essence counter, the toasts and the saved list.
 * The award and card members feed the tables and have to be set before the game starts.
 */
#include "journeys/journey.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/missions/mission_actions.h"

namespace myriad {
namespace {

// Charged on a refresh that keeps a locked mission. Two such refreshes out of 1500 essence leave
// 500.
constexpr int kLockPrice = 500;
constexpr int kMissionEssence = 100;
// Far larger than a mission's award, so a total tells which awards were paid: 7400 is four mission
// awards and the one for the day.
constexpr int kDayEssence = 7000;

/// Every mission asks for two kills on a fire map. The first day lists three of them and the second one.
class Missions : public Journey {
protected:
    Missions() {
        // The edit is applied when the game starts, not here. That is why it captures the fixture
        // and why a test may still change award or card in its own body.
        EditTables([this](ConfigDescription& tables) {
            ConfigMission& table = tables.collectionConfig.configMission;
            table.treeMissins = {{.name = "灭火", .int_value = 2, .award = "奖励", .collection = card}};
            table.treeMissinAwards = {award};
            const ConfigMissionAward dayAward{.name = "大奖", .int_value = kDayEssence};
            table.treeMissinDay = {{3, {dayAward}}, {1, {dayAward}}};
            table.count = 2;
            table.countAD = 1;
            table.maxAD = 1;
            table.moneyLock = kLockPrice;
        });
    }

    // The first draw of a day is free of the allowance: both refreshes of that day remain after
    // it.
    void StartAndDraw() {
        Start();
        Open();
        Tap("#buttonRefresh");
    }
    void Open() {
        Tap("#open.missions");
        Wait(0.2);
    }
    // Two kills reach the target of each drawn mission at once. The frame lets an open list show
    // it.
    void Finish() {
        GameState().MissionMapFire(2);
        Game().Frame();
    }
    // Rows are counted over both names, because a button changes its name when its row is locked.
    // Counting one name alone would shift the rows. A row that does not exist throws.
    void TapLock(std::size_t row) {
        std::vector<Vec2> locks;
        for (const SeenControl& control : See().controls) {
            if (control.name == "buttonLock" || control.name == "buttonUnlock")
                locks.push_back(control.rect.Min() + control.rect.Size() / 2.f);
        }
        Game().Tap(locks.at(row));
    }
    // A locked row carries the name buttonLock, so this counts locked missions.
    auto Locks() { return std::ranges::count(See().controls, "buttonLock", &SeenControl::name); }
    /// Lets the toasts that are waiting appear.
    void Claim(std::string_view button, std::string_view choice) {
        Tap(button);
        Tap(choice);
        // The triple choice plays a video first, hence the longer wait.
        Wait(choice == "三倍领取" ? 6 : 1);
    }

    // Refers to the live save. Copy the missions before a refresh if they are to be compared
    // afterwards.
    const SaveMission& List() { return Save().saveMission; }
    const BigInteger& EssenceFromMissions() { return Save().saveAchievement.scoreTotalForMission; }

    ConfigMissionAward award{.name = "奖励", .int_value = kMissionEssence};
    std::string card;
};

TEST_F(Missions, ADayOfMissionsIsDrawnPlayedClaimedAndExpires) {
    card = "星龙之牙";
    Start();
    Open();
    EXPECT_TRUE(Sees("请刷新任务"));
    EXPECT_FALSE(CanTap("#buttonAD"));
    Tap("#buttonRefresh");
    EXPECT_TRUE(Sees("灭火(0/2)"));
    EXPECT_FALSE(CanTap("未完成"));
    EXPECT_FALSE(CanTap("#buttonAward"));

    Finish();
    EXPECT_TRUE(Sees("今日任务:3/3"));
    EXPECT_TRUE(CanTap("#buttonAD"));
    Claim("领取奖励", "直接领取");
    // The plain claim pays 100 and the tripled one 300, so the counter goes to 400. The card gives
    // 1 + 3 = 4 chips in the same way.
    EXPECT_EQ(EssenceFromMissions(), kMissionEssence);
    EXPECT_TRUE(Sees("领取奖励后将不能刷新任务"));
    EXPECT_FALSE(CanTap("#buttonRefresh"));
    EXPECT_FALSE(CanTap("#buttonAD")) << "refreshes bought now could not be used";
    Claim("领取奖励", "三倍领取");
    EXPECT_EQ(EssenceFromMissions(), 4 * kMissionEssence);
    EXPECT_EQ(GameState().FindRoleCollection(card)->Chips(), 4);
    EXPECT_TRUE(SawToast("藏品[" + card + "]+3"));

    Claim("#buttonAward", "直接领取");
    EXPECT_EQ(EssenceFromMissions(), 4 * kMissionEssence + kDayEssence);
    EXPECT_TRUE(Sees("[2026-03-20]任务已完成"));
    EXPECT_FALSE(MainCanvasControl::Instance()->redPointMission->IsShown());

    // No time offline, whose pay would cover the screen.
    EditSave([](DataSave& save) { save.time = DateTime(2026, 3, 21, 8).ToTicks(); });
    RestartAt("2026-03-21T08:00:00");
    Open();
    EXPECT_TRUE(MainCanvasControl::Instance()->redPointMission->IsShown());
    EXPECT_TRUE(Sees("[2026-03-20]任务已过期，请刷新任务"));

    // The next day's list is too short for the third place, so the kept mission and its lock move up.
    GameState().AddScore(kLockPrice);
    // The third mission is locked, but the second day lists only one. It therefore fills the only
    // place, still locked, and the counter of refreshes stays at 0/2.
    const auto kept = List().listMissions[2];
    TapLock(2);
    Tap("#buttonRefresh");
    EXPECT_THAT(List().listMissions, testing::ElementsAre(kept));
    EXPECT_EQ(Locks(), 1);
    EXPECT_TRUE(Sees("刷新次数:0/2"));
}

TEST_F(Missions, KillsOnTheMapCountWhileTheListIsOpen) {
    // Applied after the fixture's own edit, which creates the entry changed here.
    EditTables([](ConfigDescription& tables) {
        ConfigMission& table = tables.collectionConfig.configMission;
        table.treeMissins[0].kind = emMissionKind::MK_Map_Boss_Killers;
        table.treeMissins[0].int_value = 1;
    });
    StartAndDraw();
    const auto& roles = GameState().listRoleData;
    // Raises the captain far enough to beat a boss within the 600 seconds allowed. The levels are
    // written straight into the save, so the derived figures are calculated anew.
    roles[0]->saveRoleBase->power_level = roles[0]->saveRoleBase->energy_level = 200;
    GameState().Calculate();
    WaitFor("灭火(1/1)", 600);
    EXPECT_TRUE(CanTap("#buttonAward"));
}

TEST_F(Missions, ALockedMissionSurvivesAPaidRefreshWithinTheAllowance) {
    StartAndDraw();
    const auto before = List().listMissions;
    TapLock(0);
    // Only one lock can be held: locking the second row releases the first.
    TapLock(1);
    EXPECT_EQ(Locks(), 1);
    Tap("#buttonRefresh");
    Wait(0.5);
    EXPECT_TRUE(SawToast("精华不足"));
    // A refresh that cannot be paid leaves the list alone and uses up none of the allowance, as
    // two more go through below.
    EXPECT_EQ(List().listMissions, before);

    // Enough for three refreshes while the day allows two. The 500 left over show that the third
    // is refused for the allowance and not for lack of essence.
    GameState().AddScore(3 * kLockPrice);
    Tap("#buttonRefresh");
    Tap("#buttonRefresh");
    EXPECT_NE(List().listMissions[0], before[0]);
    EXPECT_EQ(List().listMissions[1], before[1]);
    EXPECT_FALSE(CanTap("#buttonRefresh"));
    // Calls the action directly, since the rule must hold without the disabled button too.
    EXPECT_EQ(RefreshMissions(MainCanvasControl::NowTime(), 1), MissionRefresh::kNotAllowed);
    EXPECT_EQ(GameState().score(), kLockPrice);

    Tap("#close");
    Open();
    // A lock lasts only while the screen is open.
    EXPECT_EQ(Locks(), 0);
    Tap("#buttonAD");
    Wait(5.2);
    // The video raises the limit from 2 to 3, and only one video a day is allowed.
    EXPECT_TRUE(Sees("刷新次数:2/3"));
    EXPECT_TRUE(CanTap("#buttonRefresh"));
    EXPECT_FALSE(CanTap("#buttonAD"));
}

TEST_F(Missions, AnAbandonedVideoPaysNothingAndARepeatedRewardPaysOnce) {
    options.app.settings.video.rewards_twice = true;
    StartAndDraw();
    Finish();
    Tap("领取奖励");
    Tap("三倍领取");
    Tap("#video.leave");
    Wait(1);
    EXPECT_EQ(EssenceFromMissions(), 0);
    // The dialog is still open after the abandoned video, so the choice is tapped again without
    // reopening it.
    Tap("三倍领取");
    Wait(6);
    Claim("#buttonAward", "三倍领取");
    // Three times 100 plus three times 7000 gives 21300, although each video reported its reward
    // twice.
    EXPECT_EQ(EssenceFromMissions(), 3 * (kMissionEssence + kDayEssence));
}

TEST_F(Missions, ABrokenAwardIsReportedAndTheMissionStillCountsAsClaimed) {
    award.kind = emMissionAward::MA_GameBox;
    // No box has the number 99, so the award cannot be paid. The mission still counts as claimed.
    award.int_valueA = 99;
    StartAndDraw();
    Finish();
    Claim("领取奖励", "直接领取");
    EXPECT_TRUE(SawToast("任务[灭火]奖励数据错误"));
    EXPECT_EQ(List().countReward(), 1);
}

TEST_F(Missions, EachKindOfAwardReachesItsOwnStore) {
    using enum emMissionAward;
    Start();
    GlobalRole& state = GameState();
    // Read first, because only the gain of 2 x 3 = 6 dice matters.
    const std::int64_t dice = state.saveGameExplore().diceAD;
    EXPECT_TRUE(MissionAward({.kind = MA_Egg, .int_value = 9, .txt_value = "小树苗"}, 3));
    EXPECT_TRUE(MissionAward({.kind = MA_Egg_ChipXs, .int_value = 10}, 3));
    EXPECT_TRUE(MissionAward({.kind = MA_AD_Dices, .int_value = 2}, 3));
    EXPECT_TRUE(MissionAward({.kind = MA_GameBox, .int_value = 4, .int_valueA = 1}, 3));
    // An unknown name returns false and adds nothing: the pet count below is still the 3 from the
    // first award.
    EXPECT_FALSE(MissionAward({.kind = MA_Egg, .txt_value = "不存在"}, 1));
    EXPECT_FALSE(MissionAward({.kind = MA_Collection, .txt_value = "不存在"}, 1));
    EXPECT_EQ(state.CountPet(), 3);
    EXPECT_EQ(state.PetChip(), 30);
    EXPECT_EQ(state.saveGameExplore().diceAD, dice + 6);
    EXPECT_EQ(state.saveGameExplore().countTreasureChest[1], 12);
}

// A money buff of strength 2 doubles fragments, and every line that shows them says so.
TEST_F(Missions, FragmentsAreShownAsTheMoneyBuffAddsThem) {
    // Assigning the whole struct also resets the fields not named here.
    award = {.name = "奖励", .kind = emMissionAward::MA_Egg_Chips, .int_value = 10};
    EditTables([](ConfigDescription& tables) {
        for (ConfigBufferItem& row : tables.homeConfig.configBuffer.trees) {
            if (row.kind == emBuffKind::BF_MoneyX) row.value_int = 2;
        }
    });
    EditSave([this](DataSave& save) {
        // The buff runs for an hour from the fixed time, so it is active through the whole test.
        save.saveBuffers.NewItemBuffer({"财源滚滚", options.app.fixedTime->AddSeconds(3600).ToTicks()});
    });
    StartAndDraw();
    Finish();
    EXPECT_TRUE(Sees("能量碎片+20"));
    Claim("领取奖励", "直接领取");
    EXPECT_EQ(GameState().PetChip(), 20);
    EXPECT_TRUE(SawToast("能量碎片+20"));
}

TEST_F(Missions, NothingIsDrawnWithoutTheNetworkTime) {
    options.app.fixedTime = DateTime::MinValue();
    Start();
    Open();
    EXPECT_TRUE(Sees("时间错误"));
    EXPECT_FALSE(CanTap("#buttonRefresh"));
    EXPECT_FALSE(CanTap("#buttonAD"));
}

}  // namespace
}  // namespace myriad
