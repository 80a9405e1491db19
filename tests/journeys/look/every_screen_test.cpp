/*
 * Walks through the game once for each of four settings, a new or a late save on a screen 1280 or
 * 1600 high, and looks at the screens it opens. StartUp passes the first scene and a damaged save,
 * then starts the game scene that the following legs share. They run in the order of CanBeRead on
 * one running game, so what one leaves in the state reaches the next, until ComingBack restarts
 * it. Where play would depend on luck or long effort, a leg changes the state directly. At the end
 * each help page of the tables must have been seen.
 */
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "engine/core/random.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "journeys/look/screen_tour.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/simgame_explore_control.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/screens/headhunters/hiring.h"
#include "ui/screens/package/item_actions.h"

namespace myriad {
namespace {

/// A number of this many digits has the longest text that a unit gives.
constexpr int kLongestDigits = 68;
constexpr int kLateLevel = 40'000;

/// Gives the first role the levels at which its values have the longest texts.
void LengthenFirstRole(GlobalRole& state) {
    int level = 0;
    // Searches by halving steps, from 20,000 down to 1, and keeps a step while the power total
    // still fits. If level 20,000 is too long, 10,000 is tried next; if that fits, 15,000 follows.
    // This relies on the total growing with the level.
    for (int step = kLateLevel / 2; step > 0; step /= 2) {
        SaveRoleBase& role = *state.listRoleData.front()->saveRoleBase;
        role.power_level = role.energy_level = level + step;
        // The total is read only after the changed state has been adopted again, and the role is
        // looked up anew on both sides of this call, so no reference is held across it.
        state.Adopt(state.Snapshot());
        if (state.listRoleData.front()->role_power_total.DigitCount() <= kLongestDigits) level += step;
    }
}

/// The head of the first pet whose entries are more than the sheet shows at once, or else of the first.
std::string GrownPetHead() {
    const std::vector<PetPtr>& pets = GameState().saveGameCultivation().listCultivationPet;
    const auto grown =
        std::ranges::find_if(pets, [](const PetPtr& pet) { return pet->listEntrys.size() > 5; });
    // Heads are counted from 0 in the order of the pets: entry counts of 3, 6 and 8 give
    // "#head[1]". There must be at least one pet for the fallback to name a head.
    return Format("#head[{0}]", grown == pets.end() ? 0 : grown - pets.begin());
}

/// The toggle of a kind other than the first candidate's: leaving it out narrows the hire filter, which the
/// candidate still meets. A candidate's `kind` counts from 1, so it indexes the next kind's toggle.
std::string OtherKindThanTheFirstCandidate() {
    const auto kinds = std::ssize(GameState().dataSave.saveHeadhunter.can_play);
    // With three kinds, a candidate of kind 1 gives toggle 1, the second kind, and one of kind 3
    // wraps round to toggle 0. The list of candidates must not be empty.
    return Format("#toggleHunters[{0}]", OfferedCandidates().front()->kind % kinds);
}

/// Money and the team lie beyond the last unit; essence, points and the first role have the longest texts.
void MakeLate(DataSave& save) {
    GlobalRole& state = GameState();
    BuildLateSave(state, {.items = 40, .mapLevel = 32'100, .attributeLevel = kLateLevel});
    LengthenFirstRole(state);
    // An 8 followed by 67 zeros, which makes 68 digits.
    const BigInteger longest = BigInteger::Pow(10, kLongestDigits - 1) * 8;
    // This power of 7 has 1,268 digits, far more than the units cover.
    state.AddMoney(BigInteger::Pow(7, 1500));
    state.AddScore(longest);
    state.AddEvolution(longest);
    state.dataSave.saveGameBase.sign = state.dataSave.saveGameBase.signMax = 180;
    state.dataSave.saveGameBase.time_sign = state.dataSave.time;
    state.updateMoneySeconds(longest / 10'000);
    // Whatever `save` held is replaced as a whole by the state built above, and Prepare then
    // writes it to disk.
    save = state.Snapshot();
}

/// Each method is a leg that starts and ends on the home tab.
class EveryScreen : public ScreenTour {
protected:
    void StartUp() {
        options.app.scene = kFirstScene;
        options.app.localServices = true;
        options.app.settings.privacy_url = options.app.settings.account_url = "https://example.org";
        options.app.settings.group_url = "https://example.org";
        Start();
        Skip(1);
        Look("welcome");
        Skip(1.5);
        Look("privacy");
        Open("同意", "title");

        const std::string saveFile = dataFolder.Path() / "QLSaveFiles/save5.json";
        // The next Start kills the running game without a save, so the damaged file is still there
        // for the new one to read.
        VTUtils::WriteText(saveFile, "damaged");
        {
            // The tour's own redirect fails the test on any error line. This one swallows the
            // lines that the damaged save is expected to cause, and lasts only for this block.
            const LogRedirect expectedErrors([](LogLevel, std::string_view) {});
            Start();
            SkipUntil([this] { return bool(Sees("无法进入游戏")); }, 5);
        }
        Look("damaged_save");
        // The game ends before its file is removed. With the file gone, the last start below
        // begins from a new game's save.
        Kill();
        std::filesystem::remove(saveFile);

        options.app.scene = kGameScene;
        // Queued only now because the next start uses it up; the starts above would have spent it
        // on the wrong scene.
        if (IsLate()) EditSave(MakeLate);
        Start();
        Skip(3);
    }

    void Home() {
        Look("home");
        Open("#roleCard", "role");
        ReadHelp("role");
        Visit("#skill", "skill");
        if (IsLate()) Decline("#buttonRemoveRole", "dismiss");
        Close();
        Open("#buttonHire", "hire");
        ReadHelp("hire");
        if (IsLate()) {
            Tap(OtherKindThanTheFirstCandidate());
            Decline("#buttonBuy", "search");
        }
        Close();
        if (!IsLate()) return;
        Visit("#buff", "buff");
        Visit("#pet", "pet_buff");
        Visit("#toggleAutoFly", "auto_evolve");
    }

    void DailyBoards() {
        Visit("#open.sign", "sign_in");
        Visit("#open.money", "money_board");
        Visit("#open.essence", "essence_board");
        Visit("#open.ad", "buffs");
        Open("#open.missions", "missions");
        ReadHelp("missions");
        Tap("#buttonRefresh");
        for (const auto& mission : GameState().dataSave.saveMission.listMissions) {
            // Sets the progress of each mission to its goal behind the open panel, which is then
            // closed and opened again to show them as done.
            mission->value = mission->configMissionItem()->int_value;
        }
        Close();
        Open("#open.missions", "missions_done");
        Open("#button", "mission_award");
        Open("三倍领取", "video");
        Tap("#video.leave");
        // The number of panels left open after the video is not assumed: the loop closes one at a
        // time until the missions button is in reach. It cannot spin for ever, since Close ends
        // the test when nothing can be closed.
        Skip(0.6);
        while (!CanTap("#open.missions")) Close();
    }

    void Menu() {
        Open("#open.menu", "menu");
        for (const char* page : {"战斗说明", "离线说明", "版权说明", "感谢列表"}) Visit(page, "menu_help");
        Open("#open.statistics", "statistics");
        // This question and the one about quitting are answered no, so the save and the running
        // game remain for the legs to come.
        Decline("删除存档", "delete_save");
        Close();
        Decline("退出游戏", "quit");
        Open("#open.giftCode", "gift_code");
        ReadHelp("gift_code");
        Tap("#inputFieldGiftCode");
        Game().Type("WELCOME");
        Tap("#buttonConfirmGiftCode");
        WaitFor("收下", 1);
        Look("gifts");
        Tap("收下");
        Close();
        GameState().dataSave.saveGiftPack.AddKey("未来的礼包");
        Skip(1.2);
        Visit("#buttonGift", "storehouse");
    }

    void Evolution() {
        Open("#tab.evolution", "ship_tree");
        ReadHelp("evolution");
        if (IsLate()) {
            Visit("#btnMapPoint", "start_point");
            Visit("#buttonOK", "evolve");
        }
        Open("#buttonUpgradeRole", "role_tree");
        Tap("#tab.home");
    }

    void Package() {
        // Gives the package at least one item, so that the taps on `#listPackageItem[0]` have an
        // entry to find in a new game too.
        GameState().AddRoleItemEx(ConfigDescription::configPackage().configTools.trees.front().name, false);
        Open("#tab.package", "package");
        ReadHelp("package");
        Visit("自动出售", "auto_sell");
        Open("选项", "package_options");
        Open("#dropdown", "lock_ranks");
        Game().Tap(Vec2(10, 200));
        Close();
        Open("批量出售", "sale");
        Open("全选", "sale_of_all");
        Tap("返回");
        Open("#listPackageItem[0]", "item");
        // Asks first because not every item need offer this button, and a tap that finds no target
        // would end the test.
        if (CanTap("#buttonClear")) Decline("#buttonClear", "reforge");
        Close();
        if (IsLate()) {
            Visit("#ownEquip[0]", "worn_item");
            // Comes last because it empties the package that the steps above rely on.
            MergeOffer();
        }
        Tap("#tab.home");
    }

    /// Two of the last item of the table, one of them worn.
    void MergeOffer() {
        const ConfigToolItem* best = nullptr;
        for (const ConfigToolItem& item : ConfigDescription::configPackage().configTools.trees) {
            // Ends on the last child of the last entry that has children; entries without any are
            // passed over. The table must hold at least one such entry.
            if (!item.trees.empty()) best = &item.trees.back();
        }
        EquipItem(*GameState().Captain(), GameState().AddRoleItemEx(best->name, false));
        Tap("#tab.home");
        // The first copy is worn by the captain by now. Emptying the package makes the second copy
        // entry 0, the one that is opened below.
        GameState().gameRolePackage.trees.clear();
        GameState().AddRoleItemEx(best->name, false);
        Tap("#tab.package");
        Open("#listPackageItem[0]", "merge");
        EXPECT_TRUE(Sees("合成"));
        Close();
    }

    void Collection() {
        Open("#tab.collection", "collection");
        ReadHelp("collection");
        Open("#open.achievements", "achievements");
        ReadHelp("achievements");
        Open("#pageTabs[2]", "handbook");
        Open("#pageTabs[1]", "cards");
        if (IsLate()) {
            Visit("#buttonLook", "card");
            RoleCollection& card = *GameState().listCollectionGroup.front()->listCollections.front();
            // Levels count from 0, so a card with five values ends at level 4. The card was
            // visited before this change and is opened again after it, which shows both states.
            card.SetLevel(std::ssize(card.collectionItem->values) - 1);
            card.AddChip(RoleCollection::kMaxChips / 2);
            Open("#buttonLook", "finished_card");
            Visit("#buttonChange", "conversion");
            Close();
        }
        Close();
        Tap("#tab.home");
    }

    void Explore() {
        Open("#tab.games", "games");
        Open("#open.explore", "explore");
        ReadHelp("explore");
        Open("#shop", "dice_shop");
        Close();
        GameState().AddDicesAD(1);
        Open("#golden", "golden_die");
        Close();
        Open("#chests", "chests");
        ReadHelp("chests");
        if (IsLate()) Open("#buttonBoxGame[3]", "chest_opened");
        Close();
        // The board is looked up in the running scene, so the explore screen must be open at this
        // point.
        auto& board = *SceneTree::Instance()->Root().FindBelow<SimgameExploreControl>();
        ChancesOfTheBoard(board);
        // Leaving asks first while the ship is on its way.
        board.OnClickDice(6);
        Open("#leave", "leave");
        Tap("确定");
        Look("after_game");
        Tap("#tab.home");
    }

    /// What only the luck of the dice would open.
    void ChancesOfTheBoard(SimgameExploreControl& board) {
        const ConfigGameExploreConfig& table = ConfigDescription::configGameExplore().GameExploreConfig;
        for (const auto& event : table.treesEvent) {
            board.events.panel->OpenEventPanel(ExploreEventPanel::kEvent, event.key, event.icon, event.note);
            Skip(0.3);
            Look("event");
        }
        board.events.panel->OpenEventPanel(ExploreEventPanel::kJackpot, "宇宙星盘", table.iconTurntable, {});
        Skip(0.3);
        Look("jackpot");
        Game().Tap(Vec2(360, 640));
        Tap("积分猜大小");
        board.gameSimgameExploreDouble = 1;
        board.AddGameScore(IsLate() ? 800'000'000 : 20, true);
        Look("bet");
        // Rolls on a separate generator made from the game's own to foresee the die, then bets
        // against it: a 5 taps small, a 2 taps big. The bet is therefore lost in each run, as the
        // wait below requires. Another draw from the game's generator in between would upset this.
        Tap(Random(RuleRandom()).Range(1, 7) > 3 ? "#small" : "#big");
        SkipUntil([this] { return bool(Sees("归还积分")); }, 3);
        Look("bet_lost");
        Tap("取消");
        Tap("积分猜大小");
        SaveGameExplore& save = GameState().saveGameExplore();
        save.base_steps_money = save.base_steps_score = save.bet_score_dice = 1;
        save.steps_money = save.steps_score = IsLate() ? 800'000'000 : 5;
        save.isGameDiceBet = true;
        // Look plays frames before it inspects, so the board can take up the fields written above.
        Look("markers");
        board.wheel.Show();
        Look("wheel");
    }

    void Garden() {
        Tap("#tab.games");
        Open("#open.pets", "garden");
        ReadHelp("garden");
        Visit("#open.incubation", "incubation");
        Open("#open.grow", "grow_room");
        ReadHelp("grow_room");
        if (IsLate()) {
            // A pet with more entries than fit gives Look a list to page through.
            Open(GrownPetHead(), "pet");
            Decline("#btnDelete", "release");
            Open("#btnAnnex", "annex");
            Tap("返回");
        }
        Open("#btnReburn", "rebirth");
        Close();
        Tap("#leave");
        Tap("#tab.home");
    }

    void Battle() {
        constexpr int kMapKinds = 4;
        HomeLand& land = *HomeLand::Instance();
        // `kind` only counts the rounds. Each one asks for a new game with the same arguments, and
        // the look is at whatever map that brings.
        for (int kind = 0; kind < kMapKinds; ++kind) {
            land.NewGame(1, true);
            Skip(3.6);
            Look("battle");
        }
        land.NewGame(1, true);
        Skip(1.5);
        EndAward& award = land.homeMap->award;
        // In a late game this amount has about 68 digits, so the money and power on the award
        // panel are long as well.
        const BigInteger amount = GameState().score();
        award.AddGameAwardMoney(amount);
        award.AddGameAwardScore(IsLate() ? 800'000'000 : 10);
        award.AddGameAwardEquipt();
        award.AddTotalPower(-amount, amount, IsLate());
        // Opened directly, so the battle need not be won.
        award.OpenGameEndAward();
        Look("victory");

        land.NewGame(1, true);
        Skip(1.5);
        // Leaves 0.6 seconds, so the limit is looked at first and the defeat follows by itself. If
        // its text is not there after 5 seconds, SkipUntil ends the test.
        land.homeMap->flow.LimitTime(0.6f);
        Look("time_limit");
        SkipUntil([this] { return bool(Sees("任务失败")); }, 5);
        Look("defeat");
    }

    void ComingBack() {
        // The clock began at noon on 20 March, so the game finds itself away for nearly 48 hours.
        // The quit inside saves first, which gives it a time to count from.
        RestartAt("2026-03-22T12:00:00");
        Look("offline");
        Open("基础收益", "offline_paid");
    }
};

TEST_P(EveryScreen, CanBeRead) {
    StartUp();
    Home();
    DailyBoards();
    Menu();
    Evolution();
    Package();
    Collection();
    Explore();
    Garden();
    Battle();
    ComingBack();
    // Has to follow all the legs, since Look fills `helpPages` as it meets the pages. A page that
    // lost its button, or a leg that was left out, shows up here.
    for (const auto& page : ConfigDescription::configInstructions().configInstructions.trees) {
        EXPECT_TRUE(helpPages.contains(page.key)) << "no button leads to " << page.key;
    }
}

// The names come from the PrintTo of the setting, such as new_1280 or late_1600, and must differ
// from one another. The picture folders use the same names.
INSTANTIATE_TEST_SUITE_P(Look, EveryScreen,
                         testing::Values(TourSetting{false, 1280}, TourSetting{false, 1600},
                                         TourSetting{true, 1280}, TourSetting{true, 1600}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace myriad
