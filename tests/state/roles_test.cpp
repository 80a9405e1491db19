/*
 * Checks how a role's figures come from its level, stars, grade, worn items, their entries and the
 * evolution nodes. Hero is whichever role is captain at the moment, so SelectRole changes whom
 * Wear equips and whom the tests read. Most figures are derived: a change to the save, the tables
 * or an entry shows only after Calculate, which Wear and AddEntry call themselves. Later tests
 * cover prices, hiring, dismissal and the daily offers.
 */
#include "fixtures/state_fixture.h"

namespace myriad {
namespace {

using enum emToolsAttribute;

class Roles : public StateFixture {
protected:
    RoleData& Hero() { return *state->Captain(); }

    RoleItemPtr Wear(const std::string& name) {
        const RoleItemPtr item = state->CreateRoleItem(name);
        Hero().LoadEquip(item);
        state->Calculate();
        return item;
    }

    // The entry must be filled in before Calculate runs, and it affects the role only while the
    // item is worn. The stacking kind uses list_int_value as a step of 50 for each 10 attacks.
    void AddEntry(const RoleItemPtr& item, emToolsAttribute kind, int value, const std::string& key = "") {
        SaveGameAttributeExtends& entry = item->saveGameTool->listSaveGameAttribute.emplace_back();
        entry.toolsAttribute = kind;
        entry.int_value = value;
        entry.key = key;
        entry.list_int_value = {10, 50};
        state->Calculate();
    }

    RoleDataPtr Hire(int kind, int stars = 0, int grade = 0) {
        return state->AddNewRole(tables->homeConfig.configRoleData.RoleBaseForKind(kind), stars, grade);
    }
};

TEST_F(Roles, LevelsStarsAndGradesMakeAttackAndLife) {
    EXPECT_EQ(Hero().power, 100);
    EXPECT_EQ(Hero().energy, 1000);
    EXPECT_EQ(Hero().DoubleValue, 10000);
    const RoleDataPtr role = Hire(2, 1, 1);
    // The level is written directly and takes effect in the next Calculate, which refreshes the
    // host once although there are two roles.
    role->saveRoleBase->power_level = 3;
    const int refreshes = host.roleRefreshes;
    state->Calculate();
    EXPECT_EQ(role->power, 600 * 21 / 10);
    EXPECT_EQ(role->energy, 3200);
    EXPECT_FLOAT_EQ(role->SpeedAttack(0.5f), 1);
    EXPECT_FLOAT_EQ(role->MetresRun(0.5f), 3);
    // Stars count from 0, so 1 reads as two stars.
    EXPECT_EQ(role->FormatStarNameQuality(), "(二星)flower<color=#FFFFFF>[稀有]</color>");
    EXPECT_EQ(state->saveAchievement().powerLevelTotalMax, 3);
    EXPECT_EQ(host.roleRefreshes, refreshes + 1);
}

TEST_F(Roles, TheGameWideBonusReachesFlatPowerOnlyWithAnOwnPercentage) {
    state->CreateRoleEvolution("power")->AddLevelUp();
    const RoleItemPtr sword = Wear("sword");
    EXPECT_EQ(Hero().power, 150 + 50);
    AddEntry(sword, TC_add_power_percent, 2000);
    // The node raises the role's 100 to 150 and at first leaves the sword's flat 50 alone. With an
    // own 20% the flat part is raised too: 150 + 20% of 150 + 50 x 1.5 = 255.
    EXPECT_EQ(Hero().power, 150 + 30 + 75);
}

TEST_F(Roles, LifesOwnPercentageTakesTheBaseBeforeTheGameWideRaise) {
    tables->evolutionConfig.configEvolution.treesRoles[0].kind = emEvolutionRoleClass::ERC_Energy_Percent;
    state->CreateRoleEvolution("power")->AddLevelUp();
    const RoleItemPtr sword = Wear("sword");
    for (int i = 0; i < 2; ++i) AddEntry(sword, TC_add_energy_percent, 0, "stamina%");
    EXPECT_EQ(Hero().role_energy, 1500);
    // The entries carry 0, so the 1000 that each contributes does not come from int_value. It
    // applies to the plain 1000, not the raised 1500: 1500 + 200 = 1700.
    EXPECT_EQ(Hero().energy, 1500 + 1000 * 2000 / 10000);
}

TEST_F(Roles, ARolesOwnCriticalValuesCountWithTheEvolutionBonus) {
    struct Case {
        int savedPercent, savedValue;
        int percent, value;
    };
    // The bonus node gives 9500 critical damage; chance stops at 8000.
    const Case cases[] = {
        {500, 10600, 500, 10600 + 9500},
        {0, 0, 0, 10000 + 9500},  // a save without the values
        {-300, 9000, 0, 10000 + 9500},
        {9000, INT32_MAX, 8000, INT32_MAX},
    };
    tables->evolutionConfig.configEvolution.treesRoles[1].kind =
        emEvolutionRoleClass::ERC_Attack_Double_value;
    state->CreateRoleEvolution("crit")->AddLevelUp();
    for (const Case& test : cases) {
        SaveRoleBase& saved = *Hero().saveRoleBase;
        saved.DoublePercent = test.savedPercent;
        saved.DoubleValue = test.savedValue;
        state->Calculate();
        EXPECT_EQ(Hero().DoublePercent, test.percent) << test.savedPercent;
        EXPECT_EQ(Hero().DoubleValue, test.value) << test.savedValue;
    }
}

TEST_F(Roles, EachKindOfEntryFeedsItsAttribute) {
    struct Case {
        emToolsAttribute kind;
        // std::function can call a pointer to a data member, so one column reads fields of
        // different types as BigInteger.
        std::function<BigInteger(const RoleData&)> read;
        int expected;
    };
    // Each case wears entries of 300 and then 200 on an upgraded item of item level 1.
    const Case cases[] = {
        {TC_add_power_percent, &RoleData::bigPowerPercent, 1000},
        {TC_add_energy_percent, &RoleData::bigEnergyPercent, 200},
        {TC_add_power_value, &RoleData::power_add, 100 + 100},
        {TC_add_energy_value, &RoleData::energy_add, 14},
        {TC_restore_energy_percent, &RoleData::restore_energy_attacking, 500},
        {TC_restore_energy_percent, &RoleData::restore_energy_attacking_percent, 10},
        {TC_restore_energy_time, &RoleData::restore_energy_for_time_value, 500},
        {TC_double_value, &RoleData::DoubleValue, 10500},
        {TC_full_aglie, &RoleData::critical_percent, 200},
        {TC_dope, &RoleData::bigPowerPercent, 500},
        {TC_agile_x_speed, &RoleData::move_speed, -20},
        {TC_JumpMap, &RoleData::jumpMap, 2},
        {TC_IntervalDouble, &RoleData::work_IntervalDouble, 200},
        {TC_DefensePercent, &RoleData::work_DefensePercent, 200 * 10000},
        {TC_DropPercentD, &RoleData::TotalWeaponPercent, 500},
    };
    for (const Case& test : cases) {
        // A fresh item takes the old one's place, so no case inherits entries.
        const RoleItemPtr item = Wear("star1");
        item->DoUpgradeLevel();
        AddEntry(item, test.kind, 300, "power");
        AddEntry(item, test.kind, 200, "power");
        EXPECT_EQ(test.read(Hero()), test.expected) << static_cast<int>(test.kind);
    }
    EXPECT_THAT(errors, testing::IsEmpty());
    AddEntry(Wear("sword"), TC_MoneyMore, 1);
    EXPECT_THAT(errors, testing::ElementsAre("错误的数据"));
}

TEST_F(Roles, RatesStopAtTheirCaps) {
    state->CreateRoleEvolution("crit")->AddLevelUp();
    const RoleItemPtr sword = Wear("sword");
    AddEntry(sword, TC_DefensePerfect, 9000);
    AddEntry(sword, TC_SkillTime, 9000);
    EXPECT_EQ(Hero().DoublePercent, 8000);
    EXPECT_EQ(Hero().work_DefensePerfect, 8000);
    EXPECT_EQ(Hero().work_SkillTime, 8000);

    // At 8000 a point is still worth 10,000 of reduction. Beyond that the gain shrinks: 4000 more
    // bring 4,000,000 instead of 40,000,000, and even the largest entry stays under kDefenceOne.
    const std::pair<int, int> defences[] = {{8000, 80'000'000}, {12000, 84'000'000}, {30000, 88'366'336}};
    for (const auto& [entry, reduction] : defences) {
        AddEntry(sword, TC_DefensePercent, entry);
        EXPECT_EQ(Hero().work_DefensePercent, reduction);
    }
    AddEntry(sword, TC_DefensePercent, INT32_MAX);
    EXPECT_LT(Hero().work_DefensePercent, RoleData::kDefenceOne);
}

TEST_F(Roles, GodRobotsRaiseARobotsDefenceCap) {
    state->SelectRole(Hire(3, 0, 4));
    EXPECT_EQ(Hero().work_DefensePercent, 10'000'000);
    EXPECT_EQ(state->CountRoleGodForKind(2), 1);
    AddEntry(Wear("sword"), TC_DefensePercent, 8500);
    // For this role 8500 still counts in full, as 8500 x 10,000, and the starting 10,000,000 is
    // not added on top.
    EXPECT_EQ(Hero().work_DefensePercent, 85'000'000);
}

TEST_F(Roles, SetsCountWornAndBorrowedItems) {
    for (const char* name : {"sword", "coat", "ring"}) Wear(name)->saveGameTool->keyEquipGroup = "set";
    // The keys were set after Wear had calculated, so the last one needs this call to count.
    state->Calculate();
    EXPECT_EQ(state->GetJumpMap(), 2);
    EXPECT_EQ(state->totals.WeaponPercent[1], 700);

    Hero().SwitchIndexEquip();
    EXPECT_EQ(Hero().indexEquip(), 0) << "there is one set until the node is bought";
    state->CreateHomeEvolution("sets")->AddLevelUp();
    state->Calculate();
    Hero().SwitchIndexEquip();
    // The star lands in slot 3, behind the three slots of the first set, and the group's items no
    // longer count.
    EXPECT_EQ(Hero().CheckIndexEquip(Wear("star")), 3);
    EXPECT_EQ(state->GetJumpMap(), 0);

    // Sharing brings the group back although its items sit in the other set.
    state->dataSave.package.isSameTogether = true;
    state->Calculate();
    EXPECT_EQ(state->GetJumpMap(), 2);
    EXPECT_EQ(state->totals.TotalWeaponPercent, 0);
}

TEST_F(Roles, AStackingEntryGrowsInStepsUpToItsValue) {
    const RoleItemPtr sword = Wear("sword");
    AddEntry(sword, TC_attack_power_add, 300);
    const auto attack = [&](int times) {
        while (times-- > 0) Hero().OneAttacking();
    };
    attack(9);
    EXPECT_FALSE(state->LookExtendsAttribute);
    attack(1);
    EXPECT_TRUE(state->LookExtendsAttribute);
    EXPECT_EQ(Hero().bigPowerPercent_add, 50);
    attack(100);
    // The limit of 300 takes 300 / 50 = 6 steps, or 60 attacks, where value_save stops although
    // 110 were made. That is 3% of the role's 100: 100 + 3 + 50 = 153.
    EXPECT_EQ(Hero().power, 153);
    EXPECT_EQ(sword->saveGameTool->listSaveGameAttribute[0].value_save, 60);
    EXPECT_EQ(sword->FormatDescribeExtends(0), "力量+(3/3)% (+0%/10次攻击)");

    EXPECT_TRUE(Hero().TakeOff(0));
    EXPECT_EQ(sword->saveGameTool->listSaveGameAttribute[0].value_save, 0);
    EXPECT_EQ(Hero().CouontEquips(), 0);
}

TEST_F(Roles, PricesFollowEachAttributeAndStopAtTheTop) {
    Hero().CalculatePrice(2, false);
    EXPECT_EQ(Hero().PowerPrice(), 100 + 110);
    Hero().saveRoleBase->energy_level = 1;
    // Without a count the earlier 2 is kept, so the price covers two levels, each 10% dearer than
    // the one before.
    Hero().CalculatePrice(false);
    EXPECT_EQ(Hero().EnergyPrice(), 220 + 242);

    Hero().saveRoleBase->power_level = 197;
    Hero().saveRoleBase->energy_level = 200;
    // The top level is 200: of the ten asked for, three remain from 197 and none from 200, which
    // then costs 0.
    Hero().CalculatePrice(10, false);
    EXPECT_EQ(Hero().can_power_level(), 3);
    EXPECT_EQ(Hero().can_energy_level(), 0);
    EXPECT_EQ(Hero().EnergyPrice(), 0);
}

TEST_F(Roles, HiresAreCountedAcrossRestartsAndStopAtNine) {
    // The captain already takes one place, so eight hires make nine and the next returns null.
    for (int i = 0; i < 8; ++i) ASSERT_NE(Hire(4, i % 2), nullptr);
    EXPECT_EQ(Hire(4), nullptr);
    state->Save();
    Restart();
    EXPECT_EQ(state->saveAchievement().TotalRole, 9);
    EXPECT_EQ(state->CountRoleKind(RoleBodyAvatar::RBA_hunter), 8);
    EXPECT_EQ(state->GetRoleQualityAmount(1), 4);
    EXPECT_EQ(state->GetRoleCharacterAmount(0), 8);
}

TEST_F(Roles, ADismissedRolesItemsAreStoredOrSold) {
    const RoleDataPtr role = Hire(2);
    state->SelectRole(role);
    for (const char* name : {"sword", "coat", "ring"}) Wear(name);
    state->AddRoleItemEx("star", false);
    state->AddRoleItemEx("star", false);
    // The two stars leave one place of three. The sword takes it; the coat and ring are sold for
    // 20 and 90, without a toast and without counting as new equipment.
    EXPECT_TRUE(state->DeleteRole(role));
    EXPECT_FALSE(state->DeleteRole(role));
    EXPECT_EQ(state->gameRolePackage.trees.back()->name, "sword");
    EXPECT_EQ(state->score(), 20 + 90);
    EXPECT_EQ(state->saveAchievement().TotalEquips, 2);
    EXPECT_EQ(state->saveAchievement().TotalRoleDismiss, 1);
    EXPECT_EQ(state->dataSave.saveGameRole.listRoleBase.size(), 1);
    EXPECT_EQ(Hero().nickname(), "brave");
    EXPECT_THAT(host.toasts, testing::IsEmpty());
}

TEST_F(Roles, OffersAndTheirPriceLastOneNetworkDay) {
    SaveNewRole& offers = state->dataSave.saveNewRole;
    host.now = DateTime(2026, 3, 20, 8);
    offers.Open();
    state->dataSave.RandNewCandidate(3, 1);
    state->dataSave.RandNewCandidate(2, 0);
    offers.countHire = 3;
    // Each hire adds 50 to the first 100, so three make 250. Nine would make 550 but stop at 300.
    EXPECT_EQ(state->scoreHire(), 250);
    offers.countHire = 9;
    EXPECT_EQ(state->scoreHire(), 300);

    // A later hour of the same day and a missing network time both leave the offers as they are.
    for (const auto now : {std::optional(DateTime(2026, 3, 20, 23)), std::optional<DateTime>()}) {
        host.now = now;
        offers.Open();
        ASSERT_EQ(offers.listNewRoles.size(), 3);
        EXPECT_EQ(offers.listNewRoles[2]->level, 1);
    }
    // A clock that goes back a day starts nothing; the next day does.
    host.now = DateTime(2026, 3, 19);
    offers.Open();
    EXPECT_EQ(offers.listNewRoles.size(), 3);
    host.now = DateTime(2026, 3, 21);
    offers.Open();
    EXPECT_TRUE(offers.listNewRoles.empty());
    // The new day also forgets the hires, so the price is back at its start.
    EXPECT_EQ(state->scoreHire(), 100);
}

}  // namespace
}  // namespace myriad
