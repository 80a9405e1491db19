/*
 * Plays the pet garden through its visible controls and compares what the screen shows with what
 * the save holds. The fixture shrinks the rule tables to small numbers, and the tests add pets,
 * eggs and counts to the save before the game starts. After that they tap controls by name or by
 * text, let game time pass, and read toasts, labels and the live save. Some steps write to the
 * running save or call a pet action directly, to reach states that taps alone would not give. List
 * indices shift as pets are released, annexed or reborn, so an index holds only until the next
 * such step.
 */
#include "engine/ui/scroll_view.h"
#include "foundation/text/format.h"
#include "journeys/journey.h"
#include "minigames/cultivation/egg_actions.h"
#include "minigames/cultivation/perfab_baby_pet_control.h"
#include "minigames/cultivation/pet_actions.h"
#include "minigames/cultivation/pet_records.h"
#include "minigames/cultivation/pet_sheet.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kTree[] = "小树苗";
constexpr char kStone[] = "小石头";
constexpr char kPower[] = "宠物力量";
constexpr char kLife[] = "宠物体质";
constexpr char kCard[] = "星龙之牙";
// Due times of eggs are set from this moment: one day before it is ripe, 300 seconds after it is
// still hatching.
const DateTime kNoon(2026, 3, 20, 12);

SaveEntryPet Open(std::string name, int level = 0) {
    return {.name = std::move(name), .value = 100, .level = level, .isOpen = true};
}
SaveEntryPet Closed(std::string name) { return {.name = std::move(name), .value = 100}; }

/// Six pet places, two slots, six levels and eggs that take an hour. A pet makes 2 energy and the least
/// money.
class Pets : public Journey {
protected:
    Pets() {
        EditRules([](ConfigGameCultivationConfig& rules) {
            rules.pet_count = 2;
            rules.pet_game_count = 6;
            rules.ad_time = 600;
            rules.ad_count = 2;
            rules.annex_max = 2;
            rules.entry_level_max = 3;
            // Cards are energy divided by 10000, with at most 10 for one collection.
            rules.enginer_open_collections = 10000;
            rules.max_output_collections = 10;
            // Six upgrades give levels 0 to 6, so seven outputs are needed. With money at 0 a pet
            // still earns 1 a second, which the tests rely on.
            rules.aryGameCultivationOutPut.assign(7, {.money = 0, .engine = 2});
            // The plain steps add up to 10 + 20 + 31 + 40 + 50 = 151. The odd 31 makes the
            // rounding of a half refund visible, and the big step costs three times its count, 60.
            rules.upgradeNeed = {{10}, {20}, {31}, {40}, {50}, {.count = 20, .isBig = true}};
            rules.aryCultivationCollections = {{.name = kCard, .order = 1}};
            for (ConfigPetCultivation& kind : rules.listPet) {
                kind.time_over = 3600;
                kind.range_value = 1;
            }
        });
    }

    // Can be called again in a test to change single rules, since the constructor's edit was
    // registered first.
    void EditRules(std::function<void(ConfigGameCultivationConfig&)> edit) {
        EditTables([edit](ConfigDescription& tables) { edit(tables.gameExplore.GameCultivationConfig); });
    }
    void EditGarden(std::function<void(SaveGameCultivation&)> edit) {
        EditSave([edit](DataSave& save) { edit(save.saveSimGame.saveGameCultivation); });
    }
    // Gives each pet its own shared copy, so later changes to the caller's vector do not reach the
    // garden. A second call would append pets but overwrite the chips.
    void Own(std::vector<SaveCultivationPet> pets, std::int64_t chips = 0) {
        EditGarden([=](SaveGameCultivation& garden) {
            for (const auto& pet : pets)
                garden.listCultivationPet.push_back(std::make_shared<SaveCultivationPet>(pet));
            garden.chipS = chips;
        });
    }
    // Replaces the whole egg list with one egg, whatever the list held before.
    void Incubate(DateTime due) {
        EditGarden([=](SaveGameCultivation& garden) {
            garden.listCultivationPetEgg = {
                std::make_shared<SaveCultivationPetEgg>(SaveCultivationPetEgg{kTree, due.ToTicks()})};
        });
    }

    /// Taps each target and lets its window or its toast appear.
    void Do(std::initializer_list<std::string_view> targets) {
        for (const std::string_view target : targets) {
            Tap(target);
            Wait(0.3);
        }
    }
    void Enter() { Do({"#tab.games", "#open.pets"}); }
    void StartIn(std::string_view room) {
        Start();
        Enter();
        Do({room});
    }
    // The tabs cannot be relied on until the income window is gone, so this taps it and waits for
    // them before entering the garden.
    void ComeBackAt(std::string_view time) {
        RestartAt(time);
        Do({"基础收益"});
        WaitUntil([&] { return static_cast<bool>(CanTap("#tab.games")); });
        Enter();
    }

    const SaveGameCultivation& Garden() { return Save().saveSimGame.saveGameCultivation; }
    // The garden is const here, but its list holds shared pointers, so the pet itself can be
    // changed. An index past the end throws.
    SaveCultivationPet& Pet(std::size_t index) { return *Garden().listCultivationPet.at(index); }
    std::vector<PerfabBabyPetControl*> Wanderers() {
        return Game().GetApp().GetEngine().scenes.Root().FindAll<PerfabBabyPetControl>();
    }

    /// Where a line of the grow room's entries is on the screen.
    Rect LineArea(std::string_view line) {
        return Game().GetApp().GetEngine().scenes.Root().Find(line)->GetBox()->ScreenArea();
    }
    /// Whether the middle of the line shows through the entries' scroll view.
    bool IsInView(std::string_view line) {
        // Only the centre point counts, so a line that is partly cut off is still in view while
        // its middle shows.
        const Rect view = Game()
                              .GetApp()
                              .GetEngine()
                              .scenes.Root()
                              .FindBelow<PetSheet>()
                              ->Owner()
                              .FindBelow<ScrollView>()
                              ->GetBox()
                              .ScreenArea();
        return view.Contains(LineArea(line).Centre());
    }
    /// Drags the entries up by `lines` lines, and lets them come to rest.
    void ScrollEntries(int lines) {
        // The drag begins on the line numbered `lines`, so that line must itself be showing. From
        // the top, with five lines visible, 4 is the furthest start.
        Game().Drag(LineArea(Format("textEntry[{0}]", lines)).Centre(), LineArea("textEntry[0]").Centre());
        Wait(1);
    }
};

TEST_F(Pets, AnEggIsPlacedHurriedAndHatchedAndItsPetEarnsWhileTheGameIsClosed) {
    EditGarden([](SaveGameCultivation& garden) { garden.counts = {3, 0, 0, 0}; });
    StartIn("#open.incubation");
    EXPECT_FALSE(CanTap("小石头X0"));
    // Three eggs meet two slots: the first two taps place an egg each, and the third finds no free
    // slot and leaves the count at 1.
    Do({"小树苗X3", "小树苗X2", "小树苗X1", "#buttonOpen"});
    EXPECT_THAT(TakeToasts(), ElementsAre("孵化仓不足", HasSubstr("[孵化舱]")));
    EXPECT_EQ(Garden().counts[0], 1);
    EXPECT_EQ(Save().saveAchievement.countPetEggs, 2);
    // The last digit is left off because the taps themselves use up a few seconds.
    EXPECT_TRUE(Sees("00:59:5"));
    EXPECT_FALSE(CanTap("#buttonOK"));

    for (int video = 0; video < 2; ++video) {
        Tap("#buttonAD");
        // Long enough for the video to end and pay. Two videos take off 2 × 600 seconds, and the
        // two waits another 11, so 00:59:5x becomes 00:39:4x.
        Wait(5.5);
    }
    EXPECT_TRUE(Sees("00:39:4"));
    EXPECT_FALSE(CanTap("#buttonAD"));

    // The hurried egg is due shortly before 12:41, while the other still needs until about 13:00.
    // That is why just one pet hatches.
    ComeBackAt("2026-03-20T12:41:00");
    Do({"#open.incubation"});
    Tap("#buttonOK");
    EXPECT_FALSE(CanTap("#buttonOK"));
    EXPECT_EQ(Pet(0).name, kTree);
    EXPECT_EQ(Pet(0).listEntrys.size(), 5u);
    EXPECT_NE(Garden().freeSaveCultivationPetEgg(), nullptr);
    EXPECT_EQ(Wanderers().size(), 1u);
    // Within a second of opening the garden: no accrual has stored the new pet's rates yet.
    Tap("#close");
    Tap("#leave");

    ComeBackAt("2026-03-21T12:41:00");
    // One pet for one day: 86400 seconds at 1 money and 2 energy. The small tolerance covers the
    // seconds spent on restarting and tapping.
    EXPECT_NEAR(Garden().pet_money.ToDouble(), 86400, 5);
    EXPECT_NEAR(static_cast<double>(Garden().pet_enginer), 2 * 86400, 10);
    // The two videos were counted on the day before, and the count starts again with the new day.
    EXPECT_EQ(Garden().pet_count_ad_day, 0);
    EXPECT_TRUE(Sees("100.00%(+2/秒)"));
    EXPECT_TRUE(Sees("游戏时间:2026-03-21 12:41:0"));
}

TEST_F(Pets, AnOpenGardenPaysItsShownRateForAllTheTimeItIsOpen) {
    Own({{.name = kTree}});
    Start();
    Enter();
    // Copied before the wait, because accrual moves time_money forward.
    const DateTime opened(Garden().time_money);
    Wait(600);
    EXPECT_TRUE(Sees("(+1/秒)"));
    EXPECT_TRUE(Sees("(+2/秒)"));
    // Leaving accrues up to that moment.
    Tap("#leave");
    const double open = static_cast<double>(MainCanvasControl::NowTime() - opened) / kTicksPerSecond;
    EXPECT_GT(open, 599);
    EXPECT_NEAR(Garden().pet_money.ToDouble(), open, 1);
    EXPECT_NEAR(static_cast<double>(Garden().pet_enginer), 2 * open, 2);
}

TEST_F(Pets, CollectingPaysTheMoneyAndTurnsEnergyIntoCards) {
    // With signMax at 2 the waiting money is tripled, so 1,000,000 is shown and paid as 3,000,000.
    EditSave([](DataSave& save) { save.saveGameBase.signMax = 2; });
    Start();
    Enter();
    struct Case {
        std::int64_t energy, cards, kept;
    };
    // 9999 is one short of a card and is kept whole. 25000 gives 2 cards and keeps 5000. 123456
    // would give 12, is capped at 10, and keeps nothing of the rest.
    for (const auto [energy, cards, kept] : {Case{9999, 0, 9999}, {25000, 2, 5000}, {123456, 10, 0}}) {
        PetSave().pet_enginer = energy;
        PetSave().pet_money = 1'000'000;
        // One frame lets the labels take up the values just written into the save.
        Game().Frame();
        EXPECT_EQ(TextOf("textAmountCollections"), "+" + std::to_string(cards));
        // The money waiting is shown as it will be paid.
        EXPECT_TRUE(Sees("300.00万(+"));
        const BigInteger before = GameState().money();
        Tap("#buttnMoney");
        EXPECT_NEAR((GameState().money() - before).ToDouble(), 3'000'000, 1000);
        Wait(3);
        // No pet is owned, so nothing accrues during the wait and the amounts can be compared
        // exactly.
        EXPECT_EQ(Garden().pet_money, 0);
        EXPECT_EQ(Garden().pet_enginer, kept);
        EXPECT_THAT(TakeToasts(), Contains(HasSubstr("获得藏品[")).Times(static_cast<int>(cards)));
    }
    EXPECT_GT(GameState().FindRoleCollection(kCard)->Chips(), 6);
    EXPECT_EQ(Garden().listCollections.size(), 20u);
}

TEST_F(Pets, WithoutAClockNothingIsPlacedHatchedOrAccrued) {
    options.app.fixedTime = DateTime::MinValue();
    Own({{.name = kStone}});
    // The egg would be ripe by any proper clock, so it is the missing time that stops the
    // hatching.
    Incubate(kNoon.AddDays(-1));
    EditGarden([](SaveGameCultivation& garden) { garden.counts[0] = 1; });
    StartIn("#open.incubation");
    // Drops the toasts from starting up, so that the exact list below holds just those of the two
    // taps.
    TakeToasts();
    Do({"小树苗X1", "#buttonOK"});
    Wait(2);
    EXPECT_THAT(TakeToasts(), ElementsAre("时间错误，请稍后再试!!", "检查时间错误"));
    EXPECT_TRUE(Sees("00:00:00"));
    EXPECT_FALSE(CanTap("#buttonAD"));
    EXPECT_EQ(Garden().counts[0], 1);
    EXPECT_EQ(Garden().listCultivationPet.size(), 1u);
    EXPECT_EQ(Garden().time_money, 0);
}

TEST_F(Pets, ARipeEggWaitsWhileEveryPlaceIsTaken) {
    // Six pets fill pet_game_count. The ripe egg must stay in its slot rather than be lost.
    Own(std::vector<SaveCultivationPet>(6, {.name = kStone}));
    Incubate(kNoon.AddDays(-1));
    StartIn("#open.incubation");
    Do({"#buttonOK"});
    EXPECT_TRUE(SawToast("最多只能拥有6个宠物"));
    EXPECT_EQ(Garden().listCultivationPetEgg[0]->name, kTree);
}

TEST_F(Pets, ALateOrSurplusVideoRewardChangesNothing) {
    // One video reports its reward twice. With ad_count at 1 the second report is refused, so
    // timeAD stays at 600 instead of 1200.
    options.app.settings.video.rewards_twice = true;
    EditRules([](ConfigGameCultivationConfig& rules) { rules.ad_count = 1; });
    // Less than the 600 seconds a video takes off, so the egg is ripe as soon as the reward
    // arrives.
    const DateTime due = kNoon.AddSeconds(300);
    Incubate(due);
    EditGarden([](SaveGameCultivation& garden) { garden.counts[0] = 1; });
    StartIn("#open.incubation");
    Tap("#buttonAD");
    Wait(6);
    SaveCultivationPetEgg& slot = *Garden().listCultivationPetEgg[0];
    EXPECT_EQ(slot.timeAD, 600);
    EXPECT_EQ(Garden().pet_count_ad_day, 1);

    // Clears the day's count, so that the refusals below cannot come from the daily limit.
    PetSave().pet_count_ad_day = 0;
    Do({"#buttonOK"});
    // The due time tells which egg a reward was meant for. First the slot has been emptied by
    // hatching, then it holds a new egg with another due time, and the old reward must fit
    // neither.
    EXPECT_FALSE(SpeedUpEgg(slot, due.ToTicks()));
    Do({"小树苗X1"});
    EXPECT_FALSE(SpeedUpEgg(slot, due.ToTicks()));
    EXPECT_EQ(slot.timeAD, 0);
}

TEST_F(Pets, UpgradesOpenEntriesAndBigRowsCostThreeFragmentsEach) {
    // 151 pays for the five plain steps, and 59 is one fragment short of the big step's 60.
    Own({{.name = kTree, .listEntrys = {Open(kPower), Closed(kLife)}}}, 151 + 59);
    StartIn("#open.grow");
    EXPECT_FALSE(CanTap("#btnUpgrade"));
    Do({"#head[0]", "#btnUpgrade"});
    EXPECT_EQ(Pet(0).level, 1);
    // The second entry is still closed, so its line names the level that opens it.
    EXPECT_EQ(TextOf("textEntry[1]"), "5级词条");

    // With the toggle on, one tap climbs from level 1 to 5 for 20 + 31 + 40 + 50 = 141, then stops
    // at the step it cannot pay.
    Do({"#toggleAuto", "#btnUpgrade"});
    EXPECT_EQ(Pet(0).level, 5);
    EXPECT_EQ(Garden().chipS, 59);
    EXPECT_NE(TextOf("textEntry[1]"), "5级词条");
    EXPECT_THAT(TextOf("textUpgrade"), HasSubstr("60"));
    EXPECT_FALSE(CanTap("#btnUpgrade"));

    // 59 + 101 = 160, and the big step leaves 100.
    GameState().AddPetChip(101);
    Game().Frame();
    Do({"#btnUpgrade"});
    EXPECT_EQ(Garden().chipS, 100);
    EXPECT_EQ(TextOf("textUpgrade"), "最高等级");
    EXPECT_EQ(Save().saveAchievement.countMaxLevelPets, 1);
}

TEST_F(Pets, AGrownPetShowsEveryEntryItHasGained) {
    // The line at index n belongs to level 5 × n, so a pet of level 30 has seven entries. The last
    // two differ in level to give them different texts.
    std::vector<SaveEntryPet> entries(5, Open(kPower));
    entries.push_back(Open(kLife, 1));
    entries.push_back(Open(kLife, 2));
    Own({{.name = kTree, .level = 30, .listEntrys = entries}, {.name = kStone, .listEntrys = {Open(kLife)}}});
    StartIn("#open.grow");
    Do({"#head[0]"});
    const std::string last = Pet(0).listEntrys[6].FormatDescribe();
    EXPECT_EQ(TextOf("textEntry[5]"), Pet(0).listEntrys[5].FormatDescribe());
    EXPECT_EQ(TextOf("textEntry[6]"), last);

    // Five lines show at once, and the list scrolls to the rest.
    EXPECT_TRUE(IsInView("textEntry[4]"));
    EXPECT_FALSE(IsInView("textEntry[5]"));
    ScrollEntries(2);
    EXPECT_TRUE(IsInView("textEntry[6]"));

    Do({"#head[1]"});
    // The second pet has one entry, so the fifth line falls back to its opening level, 4 × 5 = 20,
    // and nothing of the first pet may remain.
    EXPECT_EQ(TextOf("textEntry[4]"), "20级词条");
    EXPECT_FALSE(Sees(last));
}

TEST_F(Pets, EveryPickShowsThePetsEntriesFromTheFirst) {
    const std::vector<SaveEntryPet> entries(8, Open(kPower));
    Own({{.name = kTree, .level = 35, .listEntrys = entries},
         {.name = kStone, .level = 35, .listEntrys = entries}});
    StartIn("#open.grow");
    // The last head repeats the one before it: picking the pet already selected must also bring
    // the list back to its top.
    for (const char* head : {"#head[0]", "#head[1]", "#head[1]"}) {
        Do({head});
        EXPECT_TRUE(IsInView("textEntry[0]")) << head;
        EXPECT_FALSE(IsInView("textEntry[7]")) << head;
        ScrollEntries(4);
        // Proves that the list really moved, without which the next round's check of the first
        // line would mean nothing.
        ASSERT_TRUE(IsInView("textEntry[7]"));
        ASSERT_FALSE(IsInView("textEntry[0]"));
    }
}

TEST_F(Pets, PetsInBattleStrengthenTheTeamAndShowAtHome) {
    Own({{.name = kTree, .powerAdd = 50000}, {.name = kStone}, {.name = kStone}});
    StartIn("#open.grow");
    const BigInteger alone = GameState().Captain()->power;
    Do({"#head[0]", "出战"});
    EXPECT_GT(GameState().Captain()->power, alone);
    // powerAdd counts hundredths of a percent: 50000 shows as 500%.
    EXPECT_TRUE(Sees("力量:+500%"));

    // Two pets may fight at once, so sending the third takes out the first. The two left add no
    // power, which brings the captain back to the starting value.
    Do({"#head[1]", "出战", "#head[2]", "出战"});
    EXPECT_TRUE(Sees("出战:2/2"));
    EXPECT_EQ(Pet(0).playd, 0);
    EXPECT_EQ(GameState().Captain()->power, alone);
    Do({"#close", "#leave", "#tab.home"});
    EXPECT_EQ(std::ranges::count(See().controls, "pet", &SeenControl::name), 2);
}

TEST_F(Pets, ReleasingRefundsHalfTheLastLevelAndSparesALockedPet) {
    Own({{.name = kTree, .level = 3, .playd = 1, .isLock = true}, {.name = kStone}});
    StartIn("#open.grow");
    Do({"#head[0]", "#btnDelete"});
    EXPECT_TRUE(SawToast("宠物已经锁定"));
    // The action itself refuses a locked pet too, not just the button.
    EXPECT_FALSE(ReleasePet(Garden().listCultivationPet[0]));

    Do({"#buttonLock", "#btnDelete"});
    EXPECT_TRUE(Sees("您确定要放生3级宠物[小树苗]吗？"));
    Do({"确定"});
    // Half of the last step paid, 31 / 2 rounded down to 15. The earlier 10 and 20 are not
    // refunded.
    EXPECT_EQ(Garden().chipS, 15);
    EXPECT_EQ(Pet(0).name, kStone);
    EXPECT_TRUE(Sees("出战:0/2"));
    EXPECT_FALSE(CanTap("#btnDelete")) << "The pet that moved up was never selected.";

    Do({"#head[0]", "#btnDelete", "确定"});
    // The second pet is at level 0 and has no step to refund, so the amount stays.
    EXPECT_EQ(Garden().chipS, 15);
    EXPECT_EQ(Save().saveAchievement.countPetReleases, 2);
    EXPECT_TRUE(Wanderers().empty());
}

TEST_F(Pets, AnnexingRaisesMatchingEntriesOfTheSelectedPet) {
    Own({{.name = kStone, .listEntrys = {Open(kPower), Closed(kLife), Open(kLife)}},
         {.name = kStone, .listEntrys = {Open(kLife)}, .money = 4},
         {.name = kTree, .listEntrys = {Open(kPower, 3), Open(kPower), Open(kPower), Open(kLife)}},
         {.name = kStone, .listEntrys = {Open(kLife)}, .isLock = true}});
    StartIn("#open.grow");
    const auto levels = [&](std::size_t pet) {
        std::vector<int> found;
        for (const SaveEntryPet& entry : Pet(pet).listEntrys) found.push_back(entry.level);
        return found;
    };
    Do({"#head[2]", "#btnAnnex", "#head[3]"});
    EXPECT_FALSE(CanTap("#btnAnnexOK"));
    EXPECT_FALSE(AnnexPet(Garden().listCultivationPet[2], Garden().listCultivationPet[3]));

    Do({"#head[0]"});
    EXPECT_TRUE(Sees("金币加成:+0(+1)"));
    Do({"#btnAnnexOK"});
    // The annexed pet stood before the selected one, which therefore moves from index 2 to 1. Its
    // first power entry is already at entry_level_max, 3, so the second one rises; the life entry
    // stays at 0.
    EXPECT_THAT(levels(1), ElementsAre(3, 1, 0, 0));
    EXPECT_EQ(Pet(1).money, 1);

    // The heads have shifted by one.
    Do({"#head[0]", "#btnAnnexOK"});
    EXPECT_THAT(levels(0), ElementsAre(3, 1, 0, 1));
    EXPECT_EQ(Pet(0).money, 4);
    EXPECT_EQ(Wanderers().size(), 2u);

    Do({"#buttonLock", "#head[1]"});
    EXPECT_TRUE(Sees("吞噬次数:2/2"));
    EXPECT_FALSE(CanTap("#btnAnnexOK"));
    Wait(1);
    EXPECT_EQ(Garden().pet_money_seconds, 10'001);
}

TEST_F(Pets, FiveUnlockedPetsOfAKindAreRebornAsOne) {
    std::vector<SaveCultivationPet> pets(7, {.name = kTree, .level = 4, .listEntrys = {Open(kLife, 2)}});
    pets[5].isLock = true;
    pets.push_back({.name = kStone});
    Own(pets);
    StartIn("#open.grow");
    // Heads 0, 1, 2 and 3 are chosen, while 5 is locked and 7 is of another kind. Four are too few
    // to confirm.
    Do({"#btnReburn", "#head[0]", "#head[5]", "#head[7]", "#head[1]", "#head[2]", "#head[3]"});
    EXPECT_FALSE(CanTap("#btnReburnOK"));
    Do({"#head[4]", "#head[6]"});
    // Locks a pet after it was chosen, so the lock has to be checked again on confirming, and all
    // eight pets must remain.
    Pet(2).isLock = true;
    Do({"#btnReburnOK"});
    EXPECT_THAT(TakeToasts(), ElementsAre("不能选择锁定对象！", "只能选择同类型宠物重生", "最多只能选择5个",
                                          "宠物已经锁定"));
    EXPECT_EQ(Garden().listCultivationPet.size(), 8u);

    // The first tap takes the locked pet out of the choice, and the second puts number 6 in its
    // place.
    Do({"#head[2]", "#head[6]", "#btnReburnOK"});
    EXPECT_TRUE(SawToast("获得新宠物小树苗+1"));
    EXPECT_TRUE(Sees("选择重生的宠物(0/5)"));
    EXPECT_EQ(Wanderers().size(), 4u);
    // Five of eight pets are gone. The three left move up to indices 0 to 2, and the new one is
    // appended at 3.
    const SaveCultivationPet& reborn = Pet(3);
    EXPECT_EQ(reborn.level, 0);
    EXPECT_GT(reborn.powerAdd, 0);
    ASSERT_EQ(reborn.listEntrys.size(), 5u);
    for (const SaveEntryPet& entry : reborn.listEntrys) {
        EXPECT_EQ(entry.name, kLife);
        EXPECT_EQ(entry.level, 0);
        // The entries look alike, so the address is what identifies the first one, the only one
        // open.
        EXPECT_EQ(entry.isOpen, &entry == &reborn.listEntrys.front());
    }
}

TEST_F(Pets, PetsStrollWithinTheLawnAndAForgottenKindDoesNoHarm) {
    Own({{.name = kTree}, {.name = "已经绝种"}});
    Start();
    Enter();
    const Object& walker = Wanderers().front()->Owner();
    // A copy, because the walker's own position changes during the wait.
    const Vec2 start = walker.position;
    Wait(15);
    EXPECT_NE(walker.position, start);
    EXPECT_LE(glm::distance(walker.position, start), 0.2f * 11);
    // A pet whose kind is not in the tables can still be selected and released.
    Do({"#open.grow", "#head[1]", "#btnDelete", "确定"});
    EXPECT_EQ(Garden().listCultivationPet.size(), 1u);
}

}  // namespace
}  // namespace myriad
