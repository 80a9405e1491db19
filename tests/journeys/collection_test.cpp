/*
 * Plays the collection tab by taps and frames, and checks cards, chip exchange and achievement
 * rewards both on the screen and in the game's state. The fixture puts small numbers into the
 * tables, so that the tests can expect exact counts, chances and prices. A test first fills the
 * achievement chains and edits the save where it needs to, then calls Start(), and only after that
 * opens a screen. Chips and levels can also be set directly in the state, past the screen, to
 * reach a situation at once.
 */
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "journeys/journey.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/layer_switch_control.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/collection/layer_collection_top.h"
#include "ui/screens/collection/perfab_achievement.h"

namespace myriad {
namespace {

using testing::ElementsAre;

constexpr int kChestCap = 3;

// Percentages count in hundredths: 2500 is a 25% chance to leave level 0, at 2 chips an attempt,
// and the 1200 of level 1 is shown as +12%. Level 1 is the last, so its entry names no cost.
ConfigCollectionItem CardRow(std::string name, bool hidesWithoutChips = false) {
    return {.name = std::move(name),
            .icon = "cards/term_01",
            .isHideZero = hidesWithoutChips,
            .values = {{.value = 500, .useCount = 2, .percent = 2500}, {.value = 1200}}};
}

/// Two small groups of cards with two levels each, and no achievements but a test's own.
class Collection : public Journey {
protected:
    Collection() {
        // The edit reads chains when it runs, not here, so a test that sets chains must do so
        // before Start().
        EditTables([this](ConfigDescription& tables) {
            DescriptionCollectionConfig& table = tables.collectionConfig;
            table.configAchievement.trees = chains;
            // Ten chips of one card pay for one chip of another.
            table.configCollection.Conversion = 10;
            table.configCollection.trees = {
                {.name = "常驻", .trees = {CardRow("甲"), CardRow("乙"), CardRow("丙", true)}},
                {.name = "节日", .isHideZero = true, .trees = {CardRow("丁")}}};
            tables.gameExplore.GameExploreConfig.treesTreasureChest.at(4).maxCount = kChestCap;
        });
    }

    void Open(std::string_view entrance) {
        Tap("#tab.collection");
        Tap(entrance);
        Wait(0.2);
    }
    // Adds the chips in the state, then runs a frame before the test looks at the screen again.
    void Give(const std::string& card, int chips) {
        GameState().AddCollection(card, chips);
        Game().Frame();
    }
    // Gives the live card, so that a test can change its level and chips in place. The name must
    // be one that the state can find, as the result is dereferenced at once.
    static RoleCollection& Card(const std::string& name) { return *GameState().FindRoleCollection(name); }
    static LayerCollectionTop& Top() { return *MainCanvasControl::Instance()->layerCollectionTop; }
    static bool IsTabMarked() {
        return MainCanvasControl::Instance()->layerSwitchControl->redPoint->IsShown();
    }
    static std::vector<PerfabAchievement*> Rows() { return Top().Owner().FindAll<PerfabAchievement>(); }
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const PerfabAchievement* row : Rows()) names.push_back(row->textName->Plain());
        return names;
    }

    std::vector<GroupAchievement> chains;
};

TEST_F(Collection, CardsAndGroupsAppearAsTheyAreGainedAndFoldAway) {
    Start();
    Open("#open.cards");
    EXPECT_TRUE(Sees("常驻 数量(0/3)"));
    EXPECT_FALSE(Sees("节日"));
    // 甲 and 乙 stand as placeholders. 丙 hides while it has no chips, yet the group's 0/3 counts it.
    EXPECT_EQ(std::ranges::count(See().texts, "???"), 2);
    EXPECT_FALSE(CanTap("#甲"));

    for (const char* card : {"甲", "丙", "丁"}) Give(card, 1);
    EXPECT_TRUE(CanTap("#甲"));
    EXPECT_TRUE(CanTap("#丙"));
    Tap("#close");
    EXPECT_EQ(TextOf("textCollection"), "3/4");
    Tap("#open.cards");
    EXPECT_TRUE(Sees("节日 数量(1/1)"));

    // The heading that shows the count is also the button that folds the group, so the tap must
    // name the current count: 甲 and 丙 of three.
    Tap("常驻 数量(2/3)");
    EXPECT_FALSE(CanTap("#甲"));
    Tap("常驻 数量(2/3)");
    EXPECT_TRUE(CanTap("#甲"));

    Tap("启用藏品跳关");
    EXPECT_FALSE(Save().saveCollection.isJump);
    Tap("图鉴");
    EXPECT_TRUE(Sees("寒冰领主"));
    EXPECT_FALSE(Sees("常驻"));
}

TEST_F(Collection, FailedAttemptsCostChipsAndRaiseTheChanceUntilTheCardRises) {
    Start();
    Open("#open.cards");
    Give("甲", 8);
    EXPECT_TRUE(IsTabMarked());
    EXPECT_TRUE(Top().redPointCollection->IsShown());
    // A card that rises at its first attempt is set back, until one has failed.
    for (int attempts = 0; attempts < 2;) {
        Card("甲").SetLevel(0);
        // Enough for the worst case: the chance grows by 25% with each failure, so the fourth
        // attempt is certain, and 4 attempts at 2 chips use all 8.
        Card("甲").SetChips(8);
        Tap("#甲");
        for (attempts = 0; Card("甲").Level() == 0; ++attempts) {
            // The assertion leaves the test if the chance is not as expected, which also keeps the
            // loop from running on without a rise.
            ASSERT_TRUE(Sees("成功率:" + std::to_string(25 * (attempts + 1)) + "%"));
            Tap("升星");
        }
        EXPECT_EQ(Card("甲").Chips(), 8 - 2 * attempts);
        EXPECT_TRUE(Sees("加成:力量+12%"));
        Tap("#close");
    }
    Wait(3);
    EXPECT_TRUE(SawToast("藏品[甲]升级失败!"));
    EXPECT_TRUE(SawToast("藏品[甲]升级成功!"));
    // The rise clears the failures, which is why a card that was set back starts again at 25%.
    EXPECT_EQ(Card("甲").saveCollectionCard->countFails, 0);
    EXPECT_EQ(GameState().StarsOwnCollection, 1);
    EXPECT_TRUE(Sees("(1/3)星"));
    EXPECT_FALSE(IsTabMarked());
}

TEST_F(Collection, SpareChipsOfAFinishedCardBuyOtherChipsAndChests) {
    Start();
    Give("甲", 45);
    // Level 1 is the last one in the tables, so the 45 chips have no more use for the card itself.
    Card("甲").SetLevel(1);
    Open("#open.cards");
    Tap("#甲");
    Tap("藏品转换(45)");
    Tap("乙");
    EXPECT_EQ(Card("乙").Chips(), 1);
    // The first exchange left 35 chips. The larger step takes as many whole tens as there are: 30
    // chips for 3, which leaves 5, too few for the next tap.
    Tap("X100");
    EXPECT_TRUE(Sees("需要碎片:30"));
    Tap("乙");
    Tap("乙");
    Wait(1);
    EXPECT_TRUE(SawToast("兑换藏品[乙]+3"));
    EXPECT_TRUE(SawToast("兑换失败，藏品碎片不足"));
    EXPECT_EQ(Card("乙").Chips(), 4);
    EXPECT_TRUE(Sees("常驻 数量(2/3)"));

    Tap("#close");
    EXPECT_FALSE(CanTap("藏品转换(5)"));
    Tap("兑换宝箱");
    // The 5 chips left are all spent, although the count of chests stops at its cap of 3.
    EXPECT_EQ(GameState().saveGameExplore().countTreasureChest[4], kChestCap);
    EXPECT_EQ(Card("甲").Chips(), 0);
    EXPECT_FALSE(CanTap("兑换宝箱"));
}

TEST_F(Collection, AchievementsAreClaimedOneByOneOrAllAtOnceAndSortedByWhatIsLeft) {
    using enum emAchievementKind;
    chains = {{AK_LookAD,
               {{.name = "观众一", .int_value = 1, .score = 1},
                {.name = "观众二", .int_value = 2, .score = 10},
                {.name = "观众三", .int_value = 3, .score = 100}}},
              {AK_TotalDiceForGame, {{.name = "未统计"}}},
              {AK_GameDays, {}},
              {AK_GameMapLevel, {{.name = "闯关", .int_value = 300}}},
              {AK_TotalDismiss, {{.name = "告别", .int_value = 1, .score = 1000}}}};
    EditSave([](DataSave& save) {
        save.saveAchievement.countAD = 3;
        save.saveAchievement.TotalRoleDismiss = 1;
        save.saveAchievement.mapLevelMaxA = 200;
    });
    Start();
    EXPECT_TRUE(IsTabMarked());
    Open("#open.achievements");
    // What can be claimed comes first, then what is unfinished. The five chains give four rows, as
    // a chain without steps has none, and a chain shows only its next step.
    EXPECT_THAT(RowNames(), ElementsAre("观众一", "告别", "未统计", "闯关"));
    // 200 of 300 levels is 0.666..., which the slider cuts to two places.
    EXPECT_FLOAT_EQ(Rows()[3]->imageSlider->Value(), 0.66f);

    Tap("#button");
    EXPECT_EQ(GameState().score(), 1);
    EXPECT_TRUE(Sees("观众二"));
    Tap("一键领取");
    Wait(1);
    // The 1 from the single claim, then 10 + 100 + 1000 at once: the steps left in the first chain
    // are claimed together, not just the one on show.
    EXPECT_EQ(GameState().score(), 1111);
    EXPECT_TRUE(SawToast("领取[告别]成就奖励+1000"));
    EXPECT_FALSE(CanTap("一键领取"));
    EXPECT_FALSE(IsTabMarked());
    Tap("#close");
    EXPECT_EQ(TextOf("textAchievement"), "4/6") << "claimed steps of all steps";

    RestartAt("2026-03-20T12:00:10");
    Open("#open.achievements");
    // Finished chains sink to the end and keep their last step on show.
    EXPECT_THAT(RowNames(), ElementsAre("未统计", "闯关", "观众三", "告别"));
    EXPECT_TRUE(Sees("全部达成"));
}

TEST_F(Collection, TheRedPointOfAnAchievementThatAnEvolutionTookBackGoesOut) {
    chains = {{emAchievementKind::AK_TotalPowerLevel, {{.name = "力士", .int_value = 50}}}};
    EditSave([](DataSave& save) { save.saveGameRole.listRoleBase[0]->power_level = 60; });
    Start();
    Wait(0.1);
    EXPECT_TRUE(IsTabMarked());
    GameState().InitEvolution();
    Tap("#tab.collection");
    EXPECT_FALSE(IsTabMarked());
}

TEST_F(Collection, OnlyAnItemThatCannotBeMadeIsAFailedReward) {
    const auto giving = [](std::string name, std::string item) {
        return ItemAchievement{.name = std::move(name),
                               .big_value = std::move(item),
                               .achievementAward = emAchievementAward::AA_Weapon};
    };
    chains = {{emAchievementKind::AK_LookAD,
               {giving("入包", "训练短剑"), giving("售出", "训练短剑"), giving("错误", "不存在")}}};
    Start();
    Open("#open.achievements");
    // Taken before the claim, so that the first weapon can be seen to use up one place.
    const int room = GameState().CountFreePackages();
    Tap("[训练短剑]");
    EXPECT_EQ(GameState().CountFreePackages(), room - 1);
    // Fills the package until nothing more fits, so that the next weapon has no place to go and
    // still has to count as a reward given.
    while (GameState().AddRoleItemEx("训练短剑", false)) {
    }
    Tap("一键领取");
    Wait(2);
    EXPECT_THAT(TakeToasts(),
                testing::IsSupersetOf({"领取[入包]成就奖励[训练短剑]", "领取[售出]成就奖励[训练短剑]",
                                       "领取[错误]成就奖励[不存在]-失败"}));
}

}  // namespace
}  // namespace myriad
