/*
 * Plays the equipment package: wearing, comparing, upgrading, reforging, merging, selling and
 * locking items. The fixture makes prices round and upgrades certain, so that each amount can be
 * followed by hand. Items are given from code, the screen is then worked by taps, and the results
 * are read from cards, toasts, the package list and the save. Cells are addressed by their
 * position in the package, so an index has to be worked out anew after an item is worn or sold.
 * Changes made behind the screen need a short wait or a change of tab before the screen shows
 * them.
 */
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "journeys/team_journey.h"
#include "ui/screens/package/equipment_show_control.h"
#include "ui/screens/package/item_actions.h"
#include "ui/screens/package/layer_package_control.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kSword[] = "训练短剑";
constexpr char kAxe[] = "合金战斧";
constexpr char kUniform[] = "船员制服";
constexpr char kTierFour[] = "万象之刃·四阶";
constexpr char kTierFive[] = "万象之刃·五阶";

/// A package of 6. Every item sells for 10, reforges for 1000, and has 10 upgrade levels at 10 each.
class PackageJourney : public TeamJourney {
protected:
    // Ten upgrade rows make ten levels. A percent of 10000 lets an upgrade succeed for certain,
    // and 0 makes it fail.
    PackageJourney() {
        EditSave([](DataSave& save) { save.saveGameRole.listRoleBase[0]->power_level = 100; });
        EditTables([](ConfigDescription& tables) {
            tables.homeConfig.configRoleData.count_package = 6;
            DescriptionPackageConfig& package = tables.packageConfig;
            package.configUpgradeLevel.trees.assign(10, {.percent = 10000, .score = 10});
            for (ConfigQualityItem& quality : package.configQuality.trees) quality.price = 10;
            for (ConfigToolItem& item : package.configTools.trees) item.priceClear = 1000;
        });
    }

    // Essence is set to 0 last, so a test knows exactly what it has, whatever the start and the
    // gifts brought.
    void OpenWith(std::initializer_list<const char*> names) {
        StartAtPeace();
        for (const char* name : names) Give(name);
        SetEssence(0);
        Tap("#tab.package");
    }

    void TapCell(int index) { Tap(Format("#listPackageItem[{0}]", index)); }
    // The item leaves the package and a worn one takes its place; if nothing was worn, the later
    // cells move up by one.
    void Wear(int index) {
        TapCell(index);
        Tap("装备");
    }
    static RoleItemPtr Item(int index) { return GameState().gameRolePackage.trees.at(index); }
    // Upgrades without going through the screen and without paying essence.
    static void RaiseToTop(const RoleItemPtr& item) {
        while (item->CanUpgrade()) item->DoUpgradeLevel();
    }
    // Slots run on through the sets of a role, so slot kEquipKinds is the first one of the second
    // set. An empty slot gives an empty name.
    std::string Worn(int slot, int role = 0) {
        const auto& tool = Save().saveGameRole.listRoleBase.at(role)->roleGameTools[slot];
        return tool ? tool->name : "";
    }
    // The left card shows the worn item and the right one the item tapped.
    EquipmentShowControl& Card(const char* side) {
        return *Game().GetApp().GetEngine().scenes.Root().Find(side)->Get<EquipmentShowControl>();
    }
    /// Whether the cell of the grid carries the arrow of an item better than the captain's.
    bool IsMarkedBetter(int index) {
        const Object& screen =
            Game().GetApp().GetEngine().scenes.Root().FindBelow<LayerPackageControl>()->Owner();
        return screen.Find(Format("listPackageItem[{0}]", index))
            ->Get<PerfabPackageItem>()
            ->gameObjectGood->IsShown();
    }
};

TEST_F(PackageJourney, EquippingSwapsWithTheWornItemAndSurvivesARestart) {
    OpenWith({kSword, kUniform, kAxe});
    const BigInteger bare = GameState().Captain()->role_power_total;
    TapCell(0);
    // Sprite 2 marks a line as better than the worn item and sprite 3 as worse. An empty slot
    // makes the sword count as better.
    EXPECT_THAT(Card("rightEquipt").textAttribute->GetText(), EndsWith("<sprite=2>"));
    Tap("装备");
    EXPECT_THAT(Package(), ElementsAre(kUniform, kAxe));
    EXPECT_GT(GameState().Captain()->role_power_total, bare);

    Wear(1);
    TapCell(1);
    EXPECT_EQ(Card("leftEquipt").textName->GetText(), kAxe);
    EXPECT_THAT(Card("rightEquipt").textAttribute->GetText(), EndsWith("<sprite=3>"));
    // The marks belong to the tapped item; the worn one carries none.
    EXPECT_THAT(Card("leftEquipt").textAttribute->GetText(), Not(HasSubstr("<sprite")));

    RestartAt("2026-03-20T12:00:05");
    EXPECT_EQ(Worn(0), kAxe);
    EXPECT_THAT(Package(), ElementsAre(kUniform, kSword));
}

TEST_F(PackageJourney, TheMarksOfABetterItemWeighWhatItsLinesShow) {
    OpenWith({kAxe, kAxe});
    // Rolls count hundredths of a percent, so 1600 reads as 16 %. Ten upgrades of 1 % each bring
    // the worn axe to 26 %, ahead of the spare's 20 %.
    Item(0)->saveGameTool->saveGameAttribute.int_value = 1600;
    Item(1)->saveGameTool->saveGameAttribute.int_value = 2000;
    // Pays for exactly twenty upgrades, ten on each axe.
    SetEssence(200);
    TapCell(0);
    Tap("一键满级");
    Tap("#buttonUpgrade");
    Tap("装备");

    // The spare has the higher roll, but the worn axe has ten upgrades.
    EXPECT_FALSE(IsMarkedBetter(0));
    TapCell(0);
    EXPECT_EQ(Card("leftEquipt").textAttribute->GetText(), "力量:+26%");
    EXPECT_EQ(Card("rightEquipt").textAttribute->GetText(), "力量:+20%<sprite=3>");

    // The upgrade-to-top switch is still on, so one tap takes the spare through all ten levels to
    // 30 %.
    Tap("#buttonUpgrade");
    EXPECT_EQ(Card("rightEquipt").textAttribute->GetText(), "力量:+30%<sprite=2>");
    Tap("#close");
    EXPECT_TRUE(IsMarkedBetter(0));
}

// Two pieces of the gale set add a fifth to the move speed: a walking speed rises with it.
TEST_F(PackageJourney, TheGaleSetRaisesTheMoveSpeedRow) {
    OpenWith({kSword, kUniform});
    // The group is written onto ordinary items, so no real set piece is needed.
    for (int i : {0, 1}) Item(i)->saveGameTool->keyEquipGroup = "疾风套装";
    // Reads the row on the home screen and returns to the package, so that the Wear calls find the
    // grid open.
    const auto moveSpeed = [this] {
        Tap("#tab.home");
        Tap("#roleCard");
        const std::string row = TextOf("textInfoData[2]");
        Tap("#close");
        Tap("#tab.package");
        return row;
    };
    EXPECT_EQ(moveSpeed(), "2.30");
    Wear(0);
    // The same index again, because the uniform moved up to cell 0 when the sword was put on. The
    // set then adds a fifth: 2.30 x 1.2 = 2.76.
    Wear(0);
    EXPECT_EQ(GameState().Captain()->runSpeedAdd, 0.2f);
    EXPECT_EQ(moveSpeed(), "2.76");
}

TEST_F(PackageJourney, TheGridsArrowShowsExactlyWhenTheCardMarksTheSpareBetter) {
    struct Side {
        const char* name;
        int roll, level;
    };
    // The worn sword stands at 11 % plus ten times 0.5 %, which is 16 %. Axes of 15, 16 and 17 %
    // are thus worse, equal and better, and the equal one gets no mark although its quality is
    // higher.
    struct Case {
        std::optional<Side> worn;
        Side spare;
        const char* line;  ///< The spare's base line on its card.
    };
    // A sword gains 0.5 % an upgrade level, an axe 1 %; the axe is of the higher quality.
    const Case cases[] = {
        {Side{kSword, 1100, 10}, {kAxe, 1500, 0}, "力量:+15%<sprite=3>"},
        {Side{kSword, 1100, 10}, {kAxe, 1600, 0}, "力量:+16%"},
        {Side{kSword, 1100, 10}, {kAxe, 1700, 0}, "力量:+17%<sprite=2>"},
        {Side{kAxe, 1500, 0}, {kSword, 1100, 10}, "力量:+16%<sprite=2>"},
        {Side{kAxe, 1700, 0}, {kSword, 1100, 10}, "力量:+16%<sprite=3>"},
        {std::nullopt, {kSword, 900, 0}, "力量:+9%<sprite=2>"},
    };
    const auto make = [](const Side& side) {
        const RoleItemPtr item = Give(side.name);
        item->saveGameTool->saveGameAttribute.int_value = side.roll;
        while (item->saveGameTool->level < side.level) item->DoUpgradeLevel();
        return item;
    };
    OpenWith({});
    RoleData& captain = *GameState().Captain();
    for (const auto& [worn, spare, line] : cases) {
        // Taking off puts the old item into the package. It is sold with everything else there, so
        // that the new spare is sure to be cell 0.
        if (const RoleItemPtr old = captain.enumEquipIndex(0)) TakeOffItem(captain, old);
        if (worn) EquipItem(captain, make(*worn));
        while (!GameState().gameRolePackage.trees.empty())
            GameState().gameRolePackage.SellRoleItem(GameState().gameRolePackage.trees.back());
        make(spare);
        // Leaving and reopening the tab makes the grid show the items that were exchanged from
        // code.
        Tap("#tab.home");
        Tap("#tab.package");

        TapCell(0);
        EXPECT_EQ(Card("rightEquipt").textAttribute->GetText(), line);
        // The expectation is taken from the card's own line, so grid and card must agree on each
        // case.
        EXPECT_EQ(IsMarkedBetter(0), std::string_view(line).ends_with("<sprite=2>")) << line;
        Tap("#close");
    }
}

TEST_F(PackageJourney, TakingOffNeedsAFreePlace) {
    OpenWith({kAxe, kSword, kSword, kSword, kSword, kSword});
    Wear(0);
    // Wearing the axe left five items, and this one fills the sixth place.
    const RoleItemPtr drop = Give(kUniform);
    Tap("#ownEquip[0]");
    Tap("卸下");
    EXPECT_TRUE(Toasts("装备栏已满，卸下装备失败!"));
    EXPECT_EQ(Worn(0), kAxe);

    // With one place free again the same tap succeeds, and the axe goes to the end of the package.
    GameState().gameRolePackage.SellRoleItem(drop);
    Tap("卸下");
    EXPECT_EQ(Worn(0), "");
    EXPECT_THAT(Package(), ElementsAre(kSword, kSword, kSword, kSword, kSword, kAxe));
    EXPECT_FALSE(Sees("已装备"));
}

TEST_F(PackageJourney, UpgradesArePaidOneByOneOrUntilTheTop) {
    OpenWith({kTierFive});
    TapCell(0);
    EXPECT_FALSE(CanTap("#buttonUpgrade"));
    EXPECT_EQ(TextOf("textNormal[0]"), "5级解锁");

    // One upgrade leaves 55. The switch to the top then pays for five more, reaching level 6 with
    // 5 essence left, too little for the next.
    SetEssence(65);
    // Gives the button time to notice the new essence; it was disabled while there was none.
    Wait(0.1);
    Tap("#buttonUpgrade");
    EXPECT_EQ(Essence(), 55);
    Tap("一键满级");
    Tap("#buttonUpgrade");
    EXPECT_TRUE(Toasts("[精华]不够,升级中断"));
    EXPECT_EQ(Save().package.trees[0]->level, 6);
    EXPECT_EQ(Essence(), 5);
    EXPECT_NE(TextOf("textNormal[0]"), "5级解锁");

    // Four levels are missing, so 40 of the 100 are spent.
    SetEssence(100);
    Wait(0.1);
    Tap("#buttonUpgrade");
    EXPECT_TRUE(Toasts("一键升级完成"));
    EXPECT_EQ(Save().package.trees[0]->level, 10);
    EXPECT_EQ(Essence(), 60);
}

TEST_F(PackageJourney, AFailedUpgradeIsPaidToo) {
    EditTables(
        [](ConfigDescription& tables) { tables.packageConfig.configUpgradeLevel.trees[0].percent = 0; });
    OpenWith({kSword});
    SetEssence(25);
    TapCell(0);
    Tap("#buttonUpgrade");
    EXPECT_TRUE(Toasts("升级[训练短剑]失败"));
    // The failed try costs its 10 all the same: 25 becomes 15 and the level stays 0.
    EXPECT_EQ(Essence(), 15);
    EXPECT_EQ(Save().package.trees[0]->level, 0);
}

TEST_F(PackageJourney, ReforgingAsksFirstAndDoublesItsPriceWithoutBound) {
    OpenWith({kAxe});
    RaiseToTop(Item(0));
    // Seventy earlier reforges double the price of 1000 seventy times, far beyond 64 bits. The one
    // extra essence shows afterwards that exactly the price was taken.
    Item(0)->saveGameTool->clear = 70;
    const BigInteger price = BigInteger::Pow(2, 70) * 1000;
    SetEssence(price + 1);
    TapCell(0);
    Tap("#buttonClear");
    Tap("取消");
    EXPECT_EQ(Essence(), price + 1);

    Tap("#buttonClear");
    Tap("确定");
    EXPECT_EQ(Essence(), 1);
    EXPECT_EQ(Save().package.trees[0]->level, 0);
    // One more reforge is on record, so the next costs twice as much.
    EXPECT_EQ(ReforgePrice(*Item(0)), price * 2);
}

TEST_F(PackageJourney, AnItemThatHasGoneIsNeitherShownNorChargedFor) {
    OpenWith({kAxe, kSword});
    TapCell(1);
    Tap("锁定");
    Tap("#close");
    RaiseToTop(Item(0));
    // More than the price of 1000, so an unchanged amount cannot be explained by a lack of
    // essence.
    SetEssence(5000);
    TapCell(0);
    Tap("#buttonClear");

    // Clears the unlocked axe while the question is still open. The confirmation must then charge
    // nothing, and the locked sword stays.
    GameState().InitEvolution();
    Tap("确定");
    EXPECT_EQ(Essence(), 5000);
    EXPECT_FALSE(Sees(kAxe));
    EXPECT_THAT(Package(), ElementsAre(kSword));
}

TEST_F(PackageJourney, OnlyAFullyUpgradedPairOfAHighTierMerges) {
    OpenWith({kTierFour, kTierFour, kTierFive, kTierFive});
    Wear(0);
    TapCell(0);
    // The worn item and the tapped one are a pair, but tier four offers no merge.
    EXPECT_FALSE(Sees("合成"));
    Tap("#close");

    RaiseToTop(Item(1));
    // The worn tier four piece takes the place of the tier five one, so the package becomes four,
    // four, five and the spare five is cell 2.
    Wear(1);
    TapCell(2);
    EXPECT_TRUE(Sees("合成"));
    // The button is shown for the pair but stays disabled until the spare is fully upgraded too.
    EXPECT_FALSE(CanTap("合成"));
    RaiseToTop(Item(2));
    SetEssence(1'000'000'000);
    Wait(0.1);
    Tap("合成");

    EXPECT_THAT(Package(), ElementsAre(kTierFour, kTierFour));
    // Merging uses up the spare but no essence.
    EXPECT_EQ(Essence(), 1'000'000'000);
    EXPECT_EQ(Save().package.upgrademax, 1);
    EXPECT_TRUE(Sees("万象之刃+6"));
    EXPECT_FALSE(CanTap("#buttonClear"));
}

TEST_F(PackageJourney, TicksStayWithTheirItemsWhenThePackageChanges) {
    // Raises sale prices to one and a half times: two items at 10 pay 30.
    Grant(emEvolutionHomeClass::ERC_Fly_Recovery, 15000);
    OpenWith({kSword, kAxe, kUniform, kTierFour});
    Tap("批量出售");
    EXPECT_FALSE(CanTap("出售"));
    TapCell(1);
    TapCell(2);
    TapCell(3);
    // The second tap takes the tick off again, which leaves the axe and the uniform ticked.
    TapCell(3);

    // Moves the ticked items up by one place, and the gift adds a new last item. Ticks held by
    // position would now sell the wrong ones.
    GameState().gameRolePackage.SellRoleItem(Item(0));
    Give(kTierFive);
    Tap("出售");
    EXPECT_THAT(Package(), ElementsAre(kTierFour, kTierFive));
    EXPECT_TRUE(Toasts("出售2件装备+30"));

    // A sale is saved at once.
    Start();
    EXPECT_EQ(Essence(), 30);
}

// The price shown is what the sale adds to the essence: with the recovery rate and the sign-in multiplier.
TEST_F(PackageJourney, TheBatchSaleShowsWhatItPays) {
    Grant(emEvolutionHomeClass::ERC_Fly_Recovery, 15000);
    OpenWith({});
    Tap("批量出售");
    // The sign-in multiplier is 1, 2 and then 3: ten days still give three times the 30, not
    // eleven.
    for (const auto& [signMax, paid] : {std::pair{0, 30}, {1, 60}, {10, 90}}) {
        GameState().dataSave.saveGameBase.signMax = signMax;
        Give(kSword);
        Give(kAxe);
        Wait(0.1);
        TapCell(0);
        TapCell(1);
        EXPECT_EQ(TextOf("textPriceTogether"), Format("总售价:{0}", paid));
        const BigInteger before = Essence();
        Tap("出售");
        EXPECT_EQ(Essence() - before, paid);
        EXPECT_TRUE(Toasts(Format("出售2件装备+{0}", paid)));
    }
}

TEST_F(PackageJourney, TheJumpLineShowsTheEssenceThatAJumpPays) {
    EditSave([](DataSave& save) { save.saveGameBase.signMax = 1; });
    OpenWith({});
    GameState().bonus.jumpMap = 4;
    GameState().bonus.nEvolutionFlyJumpScore = 3;
    Wait(0.1);
    // Four levels at 3 essence each, doubled by the sign-in bonus, make 24.
    EXPECT_TRUE(Sees("当前可跳4关,每次跳跃获得24精华"));
}

TEST_F(PackageJourney, SellingAllSparesLockedItemsAndLaterDrops) {
    OpenWith({kUniform, kSword, kAxe});
    Tap("整理");
    EXPECT_THAT(Package(), ElementsAre(kAxe, kSword, kUniform));
    Item(1)->saveGameTool->isLock = true;
    Tap("批量出售");
    Tap("全选");
    // Arrives after everything was ticked, so it is not part of the sale.
    Give(kTierFour);
    Tap("出售");
    EXPECT_THAT(Package(), ElementsAre(kSword, kTierFour));
    EXPECT_EQ(Essence(), 20);
}

TEST_F(PackageJourney, AutoSellTakesEffectOnlyWhenConfirmed) {
    OpenWith({kSword, kUniform, kSword, kTierFour, kTierFive});
    Item(2)->saveGameTool->isLock = true;
    Tap("自动出售");
    Tap("#autoSell[0][1]");
    // Closing without confirming discards the tick, so the uniform is still there in the end.
    Tap("#close");
    Tap("自动出售");
    Tap("#autoSell[0][0]");
    Tap("#autoSell[13][0]");
    Tap("确定");
    // The first sword and the tier four piece are sold for 10 each. The other sword is spared by
    // its lock.
    EXPECT_THAT(Package(), ElementsAre(kUniform, kSword, kTierFive));
    EXPECT_EQ(Essence(), 20);
    // The confirmed choice also covers items gained later, which are sold on arrival.
    EXPECT_EQ(GameState().AddRoleItemQuick(kSword).code, ItemOutcome::kSold);
}

TEST_F(PackageJourney, AutoLockCoversTheChosenTierAndAbove) {
    OpenWith({kTierFour, kTierFive});
    Tap("选项");
    EXPECT_FALSE(CanTap("#toggleTogether"));
    Tap("#toggleLockEquiptQ");
    EXPECT_TRUE(Save().package.isLockEquiptQ);
    EXPECT_FALSE(Sees("需同时开启")) << "the cyan switch is kept, and locks nothing of its own";
    Tap("#toggleLockEquiptV");
    Tap("#dropdown");
    Tap("彩色装备 V阶");
    EXPECT_FALSE(Item(0)->CanLock());
    EXPECT_TRUE(Item(1)->CanLock());
}

TEST_F(PackageJourney, EachRoleWearsItsOwnSetsAndTheTeamCanSwitchTogether) {
    // Opens the second set of equipment that the switch button changes to.
    Grant(emEvolutionHomeClass::ERC_Equip_GroupB, 2);
    EditSave([](DataSave& save) {
        save.saveGameRole.listRoleBase.push_back(std::make_shared<SaveRoleBase>(SaveRoleBase{.kind = 2}));
    });
    OpenWith({kSword, kAxe});
    Wear(0);
    const RoleDataPtr first = GameState().Captain();
    const BigInteger armed = first->role_power_total;

    Tap("#listHeadView[1]");
    Tap("#buttonSwitch");
    Wear(0);
    // The axe lies in the second role's second set, while the first role stays on its first set:
    // so far a switch concerns one role.
    EXPECT_EQ(Worn(kEquipKinds, 1), kAxe);
    EXPECT_EQ(first->indexEquip(), 0);
    EXPECT_THAT(Package(), IsEmpty());

    Tap("#buttonSwitch");
    Tap("选项");
    Tap("#toggleTogetherSwitch");
    Tap("#close");
    // Both roles now move to their second set. The first role's sword is in the other set, so its
    // power falls.
    Tap("#buttonSwitch");
    EXPECT_EQ(TextOf("textSwitch"), "2");
    EXPECT_LT(first->role_power_total, armed);
    Tap("选项");
    Tap("#toggleTogether");
    EXPECT_EQ(first->role_power_total, armed);
}

}  // namespace
}  // namespace myriad
