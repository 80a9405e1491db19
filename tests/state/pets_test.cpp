/*
 * Checks pets from hatching through battle to income. Hatch puts each pet straight into the
 * cultivation record, and the tests then level it, send it into battle or let income accrue on
 * that same record. Battle bonuses are read from the captain after Calculate.
 */
#include "fixtures/state_fixture.h"

namespace myriad {
namespace {

class Pets : public StateFixture {
protected:
    SaveGameCultivation& Record() { return state->saveGameCultivation(); }

    PetPtr Hatch() {
        const PetPtr pet = Record().listCultivationPet.emplace_back(std::make_shared<SaveCultivationPet>());
        pet->name = "cat";
        pet->initEntry();
        return pet;
    }
};

TEST_F(Pets, EveryFifthLevelOpensOrAddsAnEntry) {
    const PetPtr pet = Hatch();
    // One entry is open from the start and each fifth level opens another: at 24, 24 / 5 + 1 = 5.
    // At 25 the first five are used up, so a sixth is added.
    const std::array<int, 3> cases[] = {{4, 1, 5}, {5, 2, 5}, {24, 5, 5}, {25, 6, 6}};
    for (const auto& [level, open, entries] : cases) {
        while (pet->level < level) pet->UpLevel();
        EXPECT_EQ(pet->CheckEntruAttribute(emToolsAttribute::TC_speed_excavate), open);
        EXPECT_EQ(pet->listEntrys.size(), entries);
    }
    tables->gameExplore.GameCultivationConfig.listPet[0].listEntry = {{"gone", 1}};
    EXPECT_TRUE(Hatch()->listEntrys.empty());
    EXPECT_EQ(SaveEntryPet{"gone"}.FormatDescribe(), "空数据");
}

TEST_F(Pets, ThoseInBattleStrengthenEveryRole) {
    Hatch();
    const PetPtr pet = Hatch();
    pet->UpLevel();
    pet->listEntrys[0].level = 2;
    Record().PlayPet(pet);
    state->Calculate();
    EXPECT_EQ(state->Captain()->power, 115);
    EXPECT_EQ(state->Captain()->energy, 1200);
    EXPECT_EQ(state->Captain()->AttakSpeed, 2800);
    EXPECT_EQ(pet->listEntrys[0].FormatDescribe(), "攻击速度+28%(+2)");
}

TEST_F(Pets, TheEarliestMakesRoomInBattle) {
    const PetPtr a = Hatch(), b = Hatch(), c = Hatch();
    const auto places = [&] { return std::vector{a->playd, b->playd, c->playd}; };
    for (const PetPtr& pet : {b, a, c}) Record().PlayPet(pet);
    EXPECT_THAT(places(), testing::ElementsAre(1, 0, 2));
    // There are two places, numbered 1 and 2 by age, and 0 means out of battle. Playing a pet that
    // is already in withdraws it, and c moves up.
    Record().PlayPet(a);
    EXPECT_THAT(places(), testing::ElementsAre(0, 0, 1));
}

TEST_F(Pets, IncomeAccruesInWholeSecondsAtTheEarlierRateAndKeepsTheRest) {
    const DateTime start(2026, 3, 20);
    const auto accrue = [&](int money, double seconds) {
        Record().UpdatePetMoney(money, money / 10, start.AddSeconds(seconds));
        return Record().pet_money;
    };
    accrue(10, 0);
    EXPECT_EQ(accrue(10, 0.6), 0);
    // The two fractions make a second.
    EXPECT_EQ(accrue(10, 1.2), 10);
    // A clock that went back pays nothing.
    EXPECT_EQ(accrue(10, 0), 10);
    // The step back left the mark at second 1, so three whole seconds have passed by 4.9. They
    // earn the earlier 10 each, 30 in all; the new 500 counts from here on.
    EXPECT_EQ(accrue(500, 4.9), 40);
    EXPECT_EQ(Record().pet_enginer, 4);
    EXPECT_EQ(Record().time_money, start.AddSeconds(4).ToTicks());
}

TEST_F(Pets, StocksStayWithinTheirBounds) {
    EXPECT_FALSE(state->AddPetCount(-1, 1));
    EXPECT_FALSE(state->AddPetCount("dog", 1));
    state->AddPetCount(0, 3);
    state->AddPetCount(0, -5);
    EXPECT_EQ(state->CountPet(), 0);

    state->bonus.gBufferMoneyX = 2;
    state->AddPetChipX(5);
    state->AddPetChip(-10);
    EXPECT_EQ(state->PetChip(), 20);

    EXPECT_FALSE(state->AddGameBox(5, 1));
    // Overfilling still succeeds, but the stock stops at 20.
    EXPECT_TRUE(state->AddGameBox(4, 99));
    EXPECT_EQ(state->saveGameExplore().countTreasureChest[4], 20);
}

}  // namespace
}  // namespace myriad
