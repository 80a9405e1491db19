/*
 * Plays through the evolution screen: buying nodes, evolving by hand and automatically, and the
 * wording of node effects. UseTrees cuts both trees down to one node each, and OpenWith then sets
 * the points and the level, starts the game and opens the tab, so table and save edits have to
 * come before it. Evolving trades the current run for points, and the tests compare what is lost,
 * such as money and unlocked equipment, with what lasts. Several tests restart the game to prove
 * that the result was saved.
 */
#include "journeys/team_journey.h"
#include "ui/screens/evolution/evolution_actions.h"
#include "ui/screens/evolution/node_effect_text.h"

namespace myriad {
namespace {

using enum emEvolutionHomeClass;
using testing::ElementsAre;

class EvolutionJourney : public TeamJourney {
protected:
    /// Leaves one node in each tree, with the prices 1, 3, 5 and so on.
    void UseTrees(ConfigEvolutionHome home, ConfigEvolutionRole role) {
        EditTables([=](ConfigDescription& tables) {
            tables.evolutionConfig.configEvolution.treesHome = {home};
            tables.evolutionConfig.configEvolution.treesRoles = {role};
        });
    }

    // Sets the level needed for evolving to 10, so a test picks a level below or above it to have
    // the button closed or open.
    void OpenWith(int points, int level) {
        EditTables([](ConfigDescription& tables) { tables.homeConfig.configGame.levelEvolution = 10; });
        EditSave([=](DataSave& save) {
            save.saveGameBase.evolution = points;
            save.saveGameBase.gameWave = level;
        });
        StartAtPeace();
        Tap("#tab.evolution");
        Wait(0.1);
    }

    const ConfigEvolutionHome startLevel{{.key = "起点", .int_value = 20, .CanDisable = true},
                                         ERC_Fly_MapStart};
    const ConfigEvolutionRole power{{.key = "力量", .int_value_array = {1000, 2500}},
                                    emEvolutionRoleClass::ERC_Power_Percent};
};

// Of the 11 points the role node takes 1 + 3 and is then full, as it has only two values. The home
// node takes another 1 + 3, which leaves 3, and its third level would cost 5. Its two levels add
// up to 2 * 20 = 40.
TEST_F(EvolutionJourney, NodesAreBoughtWhilePointsAndLevelsLast) {
    UseTrees(startLevel, power);
    OpenWith(11, 0);
    EXPECT_FALSE(CanTap("#buttonOK"));

    Tap("队员科技");
    Tap("#btnUpgrade");
    // The values count hundredths of a percent, so 1000 reads as 10% and 2500 as 25%.
    EXPECT_EQ(TextOf("textDataUprade"), "10% → 25%");
    Tap("#btnUpgrade");
    EXPECT_EQ(TextOf("textName"), "力量 等级:(2/2)");
    EXPECT_EQ(TextOf("textUpgradeScore"), "最高等级");
    EXPECT_FALSE(BuyNode(power));
    EXPECT_EQ(GameState().bonus.bigEvolutionPower, 2500);

    Tap("母舰科技");
    Tap("#btnUpgrade");
    Tap("#btnUpgrade");
    EXPECT_EQ(TextOf("textName"), "起点 等级:(2)");
    EXPECT_FALSE(CanTap("#btnUpgrade"));
    RestartAt("2026-03-20T12:00:05");
    EXPECT_EQ(Save().saveGameBase.evolution, 3);
    EXPECT_EQ(GameState().bonus.nEvolutionFlyStartMap, 40);
}

TEST_F(EvolutionJourney, EvolvingTradesTheRunAndStartsAtTheChosenPoint) {
    UseTrees(startLevel, power);
    OpenWith(1, 105);
    GameState().AddMoney(500);
    SetEssence(70);
    Give("训练短剑");
    Give("合金战斧")->saveGameTool->isLock = true;

    // Disabling needs a bought node: the button opens only after the upgrade. While the node is
    // disabled its bonus is 0 and no anchor can be chosen, so a second tap has to enable it again.
    EXPECT_FALSE(CanTap("禁用"));
    Tap("#btnUpgrade");
    Tap("禁用");
    EXPECT_EQ(GameState().bonus.nEvolutionFlyStartMap, 0);
    EXPECT_FALSE(CanTap("锚点"));
    Tap("禁用");
    Tap("锚点");
    Tap("沙漠地图");
    Tap("#close");

    Tap("#buttonOK");
    // Cancelling must leave the run untouched, so the level is still 105 before the question is
    // opened again.
    Tap("取消");
    EXPECT_EQ(Save().saveGameBase.gameWave, 105);
    Tap("#buttonOK");
    EXPECT_TRUE(Sees("科技点 +55"));
    EXPECT_TRUE(Sees("未锁定的装备(1件)"));
    Tap("确定跃迁");
    EXPECT_FALSE(Sees("可用科技点"));

    Start();
    EXPECT_EQ(Save().saveGameBase.gameWave, 18);
    // The one point held was spent on the node, so only the 55 from evolving remain. Essence
    // outlasts the run, and of the two weapons only the locked one does.
    EXPECT_EQ(Save().saveGameBase.evolution, 55);
    EXPECT_EQ(Save().saveGameBase.money, 0);
    EXPECT_EQ(Essence(), 70);
    EXPECT_THAT(Package(), ElementsAre("合金战斧"));
}

// An offer that waits for the clock belongs to the run that earned it: evolving pays its basic award first,
// the money into the old run, and its points, essence and equipment into the lasting progress.
TEST_F(EvolutionJourney, AnOpenOfferIsPaidIntoTheRunThatEarnedIt) {
    UseTrees(startLevel, power);
    // With the minimum date as its time the game has no usable clock, so the offer is still open
    // when the evolution begins.
    options.app.fixedTime = DateTime::MinValue();
    EditSave([](DataSave& save) {
        save.offlineOffer = {
            .tickOffline = 10, .offlineMoney = 1000, .offlineScore = 20, .offlineEvolution = 7};
    });
    OpenWith(1, 105);
    SetEssence(70);
    Tap("#buttonOK");
    Tap("确定跃迁");
    Wait(2);
    EXPECT_TRUE(SawToast("离线科技点+7"));
    EXPECT_TRUE(Save().offlineOffer.IsEmpty());
    EXPECT_EQ(Save().saveGameBase.money, 0) << "the money went with the old run";
    // No node was bought here, so the one starting point is kept and joined by 55 for evolving and
    // 7 from the offer.
    EXPECT_EQ(Save().saveGameBase.evolution, 1 + 55 + 7);
    EXPECT_GT(Essence(), 70);
    EXPECT_FALSE(Package().empty()) << "the equipment came after the unlocked was cleared";

    // A usable clock would now bring up the question for an offer that was still open.
    RestartAt("2026-03-20T12:00:05");
    EXPECT_FALSE(Sees("是否看广告收取更多收益")) << "paid once";
}

// The manual question is left open while the team plays on, and the automatic evolution has to
// close it. Confirming it afterwards would evolve a second time from a run that stands at level 0,
// which Evolve must refuse.
TEST_F(EvolutionJourney, AnAutomaticEvolutionWithdrawsTheOpenQuestion) {
    Grant(ERC_Fly_Auto, 10);
    EditTables([](ConfigDescription& tables) { tables.homeConfig.configGame.levelEvolution = 1; });
    EditSave([](DataSave& save) {
        save.saveGameBase.gameWave = 9;
        save.saveGameRole.listRoleBase[0]->power_level = 500;
        save.saveGameRole.listRoleBase[0]->energy_level = 500;
    });
    Start();
    Tap("#toggleAutoFly");
    Tap("确定");
    Tap("#tab.evolution");
    Tap("#buttonOK");

    WaitUntil([] { return GameState().gameWave() == 0; }, 300);
    EXPECT_TRUE(Toasts("自动跃迁成功"));
    EXPECT_FALSE(Sees("确定跃迁"));
    EXPECT_FALSE(Evolve());
    EXPECT_EQ(Save().saveGameBase.evolution, 45);
}

TEST_F(EvolutionJourney, EffectsAreWordedByKind) {
    using enum emEvolutionRoleClass;
    EditTables(
        [](ConfigDescription& tables) { tables.homeConfig.configRoleData.configRobotSkill.shield = 80; });
    // The essence of a jump is shown as paid, with the sign-in multiplier.
    EditSave([](DataSave& save) { save.saveGameBase.signMax = 1; });
    Start();
    // Builds a node with one value in its array next to a fixed int_value of 20. Level 0 means not
    // bought yet, which is worded as a change from the present effect to the next one.
    const auto home = [](emEvolutionHomeClass kind, int value, int level) {
        return NodeEffectText(ConfigEvolutionHome{{.int_value = 20, .int_value_array = {value}}, kind},
                              level);
    };
    const auto role = [](emEvolutionRoleClass kind, int value, int level) {
        return NodeEffectText(ConfigEvolutionRole{{.int_value_array = {value}}, kind}, level);
    };
    // Percentages are cut and not rounded: 1299 gives 12%. Offline time is in seconds, so 5400
    // becomes 01:30:00. Skill time and radius are in ten-thousandths, so 15000 gives 1.50. The
    // start level takes its 20 from int_value and not from the array. The defence row counts down
    // from 100: the shield of 80 gives 20% and the node's 70 gives 30%.
    const std::pair<std::string, std::string> cases[] = {
        {home(EHC_Boss_Hurt, 1299, 1), "12%"},
        {home(EHC_Quality_Role, 3, 1), "4<sprite=5>"},
        {home(EHC_Time_Offline, 5400, 0), "00:00:00 → <color=#57F354>01:30:00</color>"},
        {home(ERC_Fly_MapStart, 1, 0), "开始关卡 0 → 20"},
        {home(EHC_Count_People, 300, 1), "300"},
        {home(ERC_Fly_JumpScore, 5, 1), "每跳一关，获得 10  精华"},
        {role(ERC_Brave_Skill_Time, 15000, 1), "1.50秒"},
        {role(ERC_Robot_Skill_Radius, 2500, 1), "0.25米"},
        {role(ERC_Robot_Defence, 70, 0), "20% → <color=#57F354>30%</color>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace myriad
