/*
 * Plays the treasure chests of the explore board by taps and compares the player's counters with
 * what the opened chests must have paid. The fixture gives chest kind 0 a known prize table;
 * OpenPanelWith then resets the counters, puts a number of chests into the save and opens the
 * panel. A large batch is paid out over several frames, so the tests wait before they count.
 * Turning points into chests is tested without the panel, by calling BankPoints directly.
 */
#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "journeys/explore/explore_journey.h"
#include "minigames/explore/chests/chest_points.h"

namespace myriad {
namespace {

using enum KindTreasureChest;
using testing::ElementsAre;

/// The first kind of chest always holds 2 seconds of income, 3 essence and 1 die.
class ExploreChest : public ExploreJourney {
protected:
    void SetUp() override {
        StartOnSmallBoard();
        Fill({{KTC_Money, "", 2, 1000, 1}, {KTC_Score, "", 3, 1, 2}, {KTC_Dice, "icons/dice", 1, 1, 3}});
    }

    static void Fill(std::vector<ItemTreasureChest> lines) {
        // The size has to be read before the move on the next line empties the vector.
        Table().treesTreasureChest[0].counts = static_cast<int>(lines.size());
        Table().treesTreasureChest[0].trees = std::move(lines);
    }
    void OpenPanelWith(std::int64_t chests) {
        // Reopen clears the money and the explore save but not this score, which ExpectPaidFor
        // compares as an absolute total.
        GameState().dataSave.saveGameBase.score = 0;
        Reopen([&](SaveGameExplore& save) { save.countTreasureChest[0] = chests; });
        Tap("#chests");
    }
    static std::int64_t Left() { return ExploreSave().countTreasureChest[0]; }
    static void ExpectPaidFor(std::int64_t chests) {
        EXPECT_EQ(GameState().money(), 20000 * chests);
        EXPECT_EQ(GameState().score(), 3 * chests);
        EXPECT_EQ(ExploreSave().games, chests);
    }
};

TEST_F(ExploreChest, PointsFillChestsUpToTheirCaps) {
    for (ConfigTreasureChest& chest : Table().treesTreasureChest) chest.order = 0;
    ConfigTreasureChest& drawn = Table().treesTreasureChest[3];
    drawn.order = 1;
    drawn.maxCount = 2;
    // 4500 is four times 1000 with 500 over. Kind 3 stops at its maxCount of 2, and the 500 stay
    // as score.
    BankPoints(4500);
    EXPECT_THAT(ExploreSave().countTreasureChest, ElementsAre(1, 0, 0, 2, 0));
    EXPECT_EQ(ExploreSave().score, 500);
    EXPECT_EQ(GameState().saveAchievement().countBoxExplore, 3);
    // 500 - 600 would be -100; the score stops at 0.
    BankPoints(-600);
    EXPECT_EQ(ExploreSave().score, 0);
}

TEST_F(ExploreChest, AHugePrizeSaturatesAndIsAllTurnedIntoChests) {
    for (ConfigTreasureChest& chest : Table().treesTreasureChest) chest.maxCount = INT64_MAX;
    ExploreSave().gameDoubleAD = 1;
    // A third of the range times 7000 does not fit in 64 bits, so the product must stop at
    // INT64_MAX instead of wrapping.
    const std::int64_t points = MultipliedPoints(INT64_MAX / 3, 7000);
    ASSERT_EQ(points, INT64_MAX);
    BankPoints(points);
    EXPECT_EQ(AmountTreasureChest(), INT64_MAX / 1000);
    EXPECT_EQ(ExploreSave().score, INT64_MAX % 1000);
}

TEST_F(ExploreChest, ATapOpensTheChosenNumberOrTheLargestPowerOfTen) {
    OpenPanelWith(23);
    // 23 chests open 10 and leave 13, then 10 and leave 3, then 1 and leave 2. The "+21" below is
    // the one die of each chest, added up over the three taps.
    for (const int left : {13, 3, 2}) {
        Tap("#buttonBoxGame[0]");
        Wait(0.1);
        EXPECT_EQ(Left(), left);
    }
    ExpectPaidFor(21);
    EXPECT_TRUE(Sees("+21"));
    Tap("自动倍数");
    Tap("#textDoubleGameBox");
    Tap("#buttonBoxGame[0]");
    EXPECT_TRUE(SawToast("宝箱数量不足"));

    OpenPanelWith(100'001);
    Tap("#buttonBoxGame[0]");
    // This tap falls into the running batch of 100000 and must not open the one chest that is
    // left.
    Tap("#buttonBoxGame[0]");
    Wait(101.0 / Driver::kFramesPerSecond);
    EXPECT_EQ(Left(), 1);
    ExpectPaidFor(100'000);
}

// A batch and a single chest: the rows add up what the counters gained, with the sign-in multiplier.
TEST_F(ExploreChest, TheRowsShowWhatWasPaid) {
    GameState().dataSave.saveGameBase.signMax = 1;
    OpenPanelWith(11);
    // The first tap opens 10 of the 11 chests, the second the last one.
    for (int tap = 0; tap < 2; ++tap) {
        Tap("#buttonBoxGame[0]");
        Wait(0.1);
    }
    EXPECT_EQ(Left(), 0);
    EXPECT_EQ(GameState().money(), 2 * 20000 * 11);
    EXPECT_EQ(GameState().score(), 2 * 3 * 11);
    std::vector<std::string> rows;
    const Object* results = Game().GetApp().GetEngine().scenes.Root().Find("contentBoxOpenScrollView");
    for (const Text* text : results->FindAll<Text>()) rows.push_back(text->Plain());
    EXPECT_THAT(rows, testing::IsSupersetOf<std::vector<std::string>>(
                          {BigIntegerExtends::BToS(2 * 20000 * 11), "66"}));
}

TEST_F(ExploreChest, ABatchThatIsCutOffLosesNothing) {
    OpenPanelWith(10000);
    Tap("#buttonBoxGame[0]");
    Wait(0.5);
    Tap("#leave");
    EXPECT_THAT(Left(), testing::AllOf(testing::Gt(0), testing::Lt(10000)));
    // How far the batch got depends on the frames, so the prizes are checked against the chests
    // that are really gone.
    ExpectPaidFor(10000 - Left());

    OpenPanelWith(1'000'000);
    Tap("#buttonBoxGame[0]");
    Wait(0.5);
    RestartAt("2026-03-20T12:00:10");
    // The restart finds the whole million and no dice: chests and prizes are kept together or not
    // at all.
    EXPECT_EQ(Left(), 1'000'000);
    EXPECT_EQ(ExploreSave().games, 0);
}

TEST_F(ExploreChest, SeasonalCardsTakeTheirShareOfALargeBatch) {
    ConfigCollectionFestival& festival =
        ConfigDescription::Instance()->collectionConfig.configCollection.collectionFestival;
    festival.isOpen = false;
    // The share is counted per 10000: 1000 * 1010 / 10000 = 101 cards, split between the two names
    // as 50 and 51.
    festival.percent = 1010;
    festival.trees = {"迎新灯笼", "星河烟花"};
    Fill({{KTC_Collection, "陨铁断剑", 0, 1, 0}});
    OpenPanelWith(1000);
    Tap("#buttonBoxGame[0]");
    Wait(0.5);
    EXPECT_THAT(See().texts,
                testing::IsSupersetOf({"[迎新灯笼]+50", "[星河烟花]+51", "[双鱼座]+10", "[陨铁断剑]+839"}));

    Fill({{KTC_Collection, "无名卡片", 0, 1, 0}});
    OpenPanelWith(1);
    Tap("#buttonBoxGame[0]");
    EXPECT_TRUE(Sees("无名卡片"));

    // 10000 is the full share, so even a single chest gives the seasonal card instead of the one
    // in its table.
    festival = {.isOpen = true, .percent = 10000, .trees = {"团圆饺子"}, .endTime = {.y = 2100}};
    OpenPanelWith(1);
    Tap("#buttonBoxGame[0]");
    EXPECT_TRUE(Sees("[团圆饺子]+1"));
}

}  // namespace
}  // namespace myriad
