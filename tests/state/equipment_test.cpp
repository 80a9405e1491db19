/*
 * Checks how items are made from table rows, gain levels, entries and merges, and are compared,
 * locked, stored and sold. CreateRoleItem yields an item outside the package, while AddRoleItemEx
 * and AddRoleItemQuick deal with the package too. Results are read from the item's saveGameTool
 * record, its formatted lines or the saved list. Table and setting changes come before the items
 * they affect are made.
 */
#include "fixtures/state_fixture.h"

namespace myriad {
namespace {

using testing::ElementsAre;

class Equipment : public StateFixture {
protected:
    // DoUpgradeLevel must raise the level on each pass: a target the item cannot reach would never
    // end the loop. An item already at the level is left alone.
    static void UpgradeTo(RoleItem& item, int level) {
        while (item.saveGameTool->level < level) item.DoUpgradeLevel();
    }

    static std::vector<std::string> EntryKeys(const RoleItem& item) {
        std::vector<std::string> keys;
        for (const auto& entry : item.saveGameTool->listSaveGameAttribute) keys.push_back(entry.key);
        return keys;
    }

    // Reads the saved records rather than gameRolePackage, so it shows whether the two agree.
    std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        for (const auto& tool : state->dataSave.package.trees) names.push_back(tool->name);
        return names;
    }
};

TEST_F(Equipment, EveryFifthUpgradeGrantsAnEntryOfAFreeGroup) {
    // The stored item has its entries drawn in advance; the other draws them as it goes.
    for (const RoleItemPtr& item : {state->AddRoleItemEx("sword", false), state->CreateRoleItem("sword")}) {
        UpgradeTo(*item, 9);
        EXPECT_THAT(EntryKeys(*item), ElementsAre("crit"));
        // Levels 5, 10 and 15 each call for an entry, but the list stops at two because the third
        // finds no free group.
        UpgradeTo(*item, 15);
        EXPECT_THAT(EntryKeys(*item), ElementsAre("crit", "haste"));
        EXPECT_EQ(item->UpgradeLevel(), 0);
        EXPECT_EQ(item->Price(), 25);

        // Rebuilding empties the visible entries and leaves keys in listMemoryEntry, the list that
        // a stored item has filled before its first upgrade.
        item->NewBuildEntry();
        EXPECT_EQ(item->GetName(), "sword");
        EXPECT_EQ(item->saveGameTool->clear, 1);
        EXPECT_THAT(EntryKeys(*item), ElementsAre());
        EXPECT_THAT(item->saveGameTool->listMemoryEntry, ElementsAre("crit", "haste"));
    }
}

TEST_F(Equipment, AdvancedPoolsWinAndAnExhaustedPoolIsGivenUp) {
    // These one-key pools outrank the normal draw of crit and haste. Once the key is used, later
    // milestones give nothing rather than a repeat or a normal entry, so index 1 below is out of
    // range.
    tables->packageConfig.configTools.trees[0].treesQualityAttributeAD.assign(5, {{{"crit damage", 1}}});
    EXPECT_THAT(state->AddRoleItemEx("sword", false)->saveGameTool->listMemoryEntry,
                ElementsAre("crit damage"));
    const RoleItemPtr item = state->CreateRoleItem("sword");
    UpgradeTo(*item, 15);
    EXPECT_THAT(EntryKeys(*item), ElementsAre("crit damage"));
    EXPECT_EQ(item->FormatDescribeExtends(0), "<sprite=5>强暴击伤害+20%");
    EXPECT_EQ(item->FormatDescribeExtends(1), "词条范围越界");
}

TEST_F(Equipment, APercentageShowsWhatUpgradesHaveAdded) {
    const RoleItemPtr coat = state->CreateRoleItem("coat");
    EXPECT_EQ(coat->FormatDescribeBase(), "体质:+10%");
    UpgradeTo(*coat, 3);
    EXPECT_EQ(coat->FormatDescribeBase(), "体质:+13%");
}

TEST_F(Equipment, MergesMultiplyFlatValuesAndGiveLaterDropsAHeadStart) {
    const RoleItemPtr item = state->CreateRoleItem("star5");
    EXPECT_EQ(item->FormatDescribeBase(), "力量:+50(50)");
    EXPECT_EQ(item->CompareLevel(*state->CreateRoleItem("star5")), 0);
    EXPECT_EQ(state->CreateRoleItem("star4")->CompareLevel(*state->CreateRoleItem("star4")), -1);
    item->DoUpgradeLevel();
    item->Merge();
    EXPECT_EQ(item->BaseName(), "base+6");
    // The bracketed number stays at the value without upgrades and merges. 3.50万 is 35000, or 700
    // times 50.
    EXPECT_EQ(item->FormatDescribeBase(), "力量:+3.50万(50)");

    // The same item goes on merging through both cases, so their order matters. With a best of 3,
    // new star5 items start at 0; with 6, they can start at 3. The start varies, so the largest of
    // 200 tries is checked.
    for (const auto& [best, mostAtStart] : {std::pair(3, 0), std::pair(6, 3)}) {
        while (item->Upgrade() < best) item->Merge();
        int most = 0;
        for (int i = 0; i < 200; ++i) most = std::max(most, state->CreateRoleItem("star5")->Upgrade());
        EXPECT_EQ(most, mostAtStart);
        EXPECT_EQ(state->CreateRoleItem("star4")->Upgrade(), 0);
    }
}

TEST_F(Equipment, ComparisonsMarkTheBetterItemAndEntry) {
    const RoleItemPtr sword = state->CreateRoleItem("sword");
    const RoleItemPtr stronger = state->CreateRoleItem("sword");
    const RoleItemPtr coat = state->CreateRoleItem("coat");
    // Marks are read from the caller's side: none for equal values, 2 for better or nothing worn,
    // 3 for worse, 4 for another base entry. Compare gives 1 for better, 0 for worse and -1 where
    // the base entries differ.
    EXPECT_EQ(stronger->CompareStringBase(sword.get()), "");
    ++stronger->saveGameTool->saveGameAttribute.int_value;
    EXPECT_EQ(stronger->Compare(*sword), 1);
    // Of two items with the same base entry, the greater value wins, whatever their qualities.
    const RoleItemPtr star = state->CreateRoleItem("star");
    EXPECT_EQ(stronger->Compare(*star), 1);
    EXPECT_EQ(star->Compare(*stronger), 0);
    EXPECT_EQ(stronger->Compare(*coat), -1);
    EXPECT_EQ(sword->CompareStringBase(stronger.get()), "<sprite=3>");
    EXPECT_EQ(stronger->CompareStringBase(coat.get()), "<sprite=4>");
    EXPECT_EQ(stronger->CompareStringBase(nullptr), "<sprite=2>");
    EXPECT_EQ(SaveGameAttributeExtends().CompareString(nullptr, 0, 0), "<sprite=4>");
}

TEST_F(Equipment, MarksWeighTheValuesThatTheLinesShowAfterUpgrades) {
    tables->packageConfig.configTools.treesAttribute[2].upgrade_level = 100;
    const auto make = [&](const char* name, int roll, int level) {
        const RoleItemPtr item = state->CreateRoleItem(name);
        item->saveGameTool->saveGameAttribute.int_value = roll;
        UpgradeTo(*item, level);
        return item;
    };
    // The spare has the higher roll; the worn item's upgrades make its line show more.
    const std::tuple<const char*, int, int, const char*, const char*> cases[] = {
        {"coat", 1000, 3, "体质:+13%", "体质:+12%"},
        {"star5", 5, 1, "力量:+300(50)", "力量:+60(60)"},
    };
    for (const auto& [name, wornRoll, wornLevel, wornLine, spareLine] : cases) {
        const RoleItemPtr worn = make(name, wornRoll, wornLevel);
        // Multiplying before dividing turns 5 into 6. For the coat, 1000 + 3 x 100 shows 13% and
        // beats the spare's 1200, or 12%; at equal levels the spare's 1500 wins and the marks turn
        // round.
        const RoleItemPtr spare = make(name, wornRoll * 6 / 5, 0);
        EXPECT_EQ(worn->FormatDescribeBase(), wornLine);
        EXPECT_EQ(spare->FormatDescribeBase(), spareLine);
        EXPECT_EQ(spare->CompareStringBase(worn.get()), "<sprite=3>") << name;
        EXPECT_EQ(spare->Compare(*worn), 0) << name;

        UpgradeTo(*spare, wornLevel);
        EXPECT_EQ(spare->CompareStringBase(worn.get()), "<sprite=2>") << name;
        EXPECT_EQ(spare->Compare(*worn), 1) << name;
    }

    const RoleItemPtr worn = make("sword", 5, 10);
    const RoleItemPtr spare = make("sword", 5, 5);
    // Levels 10 and 5 give two entries and one, so index 1 has no counterpart on the spare. Fixed
    // values make the sums known: 500 + 10 x 100 is 15%, 600 + 5 x 100 is 11%.
    worn->saveGameTool->listSaveGameAttribute[0].int_value = 500;
    spare->saveGameTool->listSaveGameAttribute[0].int_value = 600;
    EXPECT_EQ(worn->FormatDescribeExtends(0), "暴击几率+15%");
    EXPECT_EQ(spare->FormatDescribeExtends(0), "暴击几率+11%");
    EXPECT_EQ(spare->CompareStringExtends(0, *worn), "<sprite=3>");
    EXPECT_EQ(worn->CompareStringExtends(0, *spare), "<sprite=2>");
    EXPECT_EQ(worn->CompareStringExtends(1, *spare), "<sprite=4>");
}

TEST_F(Equipment, TheAutomaticLockRunsThroughQualitiesAndThenTiers) {
    EXPECT_FALSE(state->CreateRoleItem("star5")->CanLock());
    state->dataSave.package.isLockEquiptV = true;
    // Each setting moves the border up one step: the worst item locked at one setting is the best
    // one left open at the next.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "coat", "ring"}, {1, "ring", "star"}, {2, "star", "star1"}, {3, "star1", "star2"}};
    for (const auto& [setting, bestOpen, worstLocked] : cases) {
        state->dataSave.package.LockQualityLevel = setting;
        EXPECT_FALSE(state->CreateRoleItem(bestOpen)->CanLock()) << setting;
        EXPECT_TRUE(state->CreateRoleItem(worstLocked)->CanLock()) << setting;
    }
}

TEST_F(Equipment, AutoSellReadsTheOlderSwitchesUntilTheyAreMigrated) {
    SaveSetting& setting = state->dataSave.saveSetting;
    const auto sells = [&](const char* name) { return state->isAutoSell(*state->CreateRoleItem(name)); };
    setting.autoSell[12] = true;
    setting.autoSellPos[1] = true;
    EXPECT_TRUE(sells("coat"));
    EXPECT_TRUE(sells("star3"));
    setting.MigrateAutoSell();
    EXPECT_FALSE(sells("coat"));
    EXPECT_TRUE(sells("star3"));
    EXPECT_FALSE(sells("star"));

    const RoleItemPtr locked = state->CreateRoleItem("star3");
    // The lock outranks the sell switch, under which an unlocked star3 was sold just above.
    locked->saveGameTool->isLock = true;
    EXPECT_FALSE(state->isAutoSell(*locked));
}

TEST_F(Equipment, AnOfferedItemIsStoredSoldOrLostAndPaidForOnce) {
    state->CreateHomeEvolution("recovery")->AddLevelUp();
    state->Calculate();
    state->dataSave.saveGameBase.signMax = 1;
    state->dataSave.saveSetting.autoSell[1] = true;

    EXPECT_EQ(state->AddRoleItemQuick("nothing").code, ItemOutcome::kUnknownName);
    EXPECT_EQ(state->AddRoleItemQuick("coat").code, ItemOutcome::kSold);
    for (int i = 0; i < 3; ++i) EXPECT_NE(state->AddRoleItemQuick("sword").item, nullptr);
    EXPECT_EQ(state->AddRoleItemQuick("sword").code, ItemOutcome::kSold);
    // Three swords fill the package, so a further offer is sold, or lost when selling is
    // forbidden.
    EXPECT_EQ(state->AddRoleItemQuick("coat", {.canSell = false}).code, ItemOutcome::kLost);
    int handedOver = 0;
    for (const char* name : {"coat", "sword"}) {
        // With onSell the caller takes over the payment: these two sales add no toast and no
        // score, so the total stays 60 + 30 = 90.
        EXPECT_EQ(state->AddRoleItemQuick(name, {.onSell = [&] { ++handedOver; }}).code, ItemOutcome::kSold);
    }

    EXPECT_EQ(handedOver, 2);
    EXPECT_THAT(host.toasts, ElementsAre("自动出售[coat],+60<sprite=1>",
                                         "背包已满，出售[sword],+30<sprite=1>", "装备栏已满"));
    EXPECT_EQ(state->saveAchievement().scoreTotalForWeapon, 90);
    // One coat sold, three swords stored and one sold make five; the lost item and the two handed
    // over do not count.
    EXPECT_EQ(state->saveAchievement().TotalEquips, 5);
    EXPECT_EQ(state->GetTotalEquipsQuality(0), 4);
}

TEST_F(Equipment, TheSavedListFollowsThePackage) {
    GameRolePackage& package = state->gameRolePackage;
    for (const char* name : {"ring", "sword", "star1", "coat", "star2"})
        package.AddRoleItem(state->CreateRoleItem(name));
    package.Sort();
    EXPECT_THAT(SavedNames(), ElementsAre("star2", "star1", "sword", "coat", "ring"));

    const RoleItemPtr coat = package.trees[3];
    EXPECT_EQ(package.SellRoleItem(coat), 20);
    // The coat has left the package, so a second sale pays 0 and ReplacePackage answers -1.
    EXPECT_EQ(package.SellRoleItem(coat), 0);
    EXPECT_EQ(state->ReplacePackage(coat, nullptr), -1);
    // With no replacement given, star1 simply leaves, and the result is its index.
    EXPECT_EQ(state->ReplacePackage(package.trees[1], nullptr), 1);
    package.RefreshSavePackageData();
    EXPECT_THAT(SavedNames(), ElementsAre("star2", "sword", "ring"));

    package.trees[1]->saveGameTool->isLock = true;
    state->InitEvolution();
    EXPECT_THAT(SavedNames(), ElementsAre("sword"));
}

}  // namespace
}  // namespace myriad
