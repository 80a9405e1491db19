#include <fstream>
#include <nlohmann/json.hpp>

#include "journeys/journey.h"
#include "journeys/start_up_journey.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "state/save/base64.h"
#include "state/save/data_save_encry.h"
#include "state/save/encryption_helper.h"
#include "support/disk_faults.h"
#include "support/odd_names.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

using nlohmann::json;

/// Sets every number of the tree, plain or big, to the same extreme. Entries keep their kinds, so that
/// their values reach the battle.
void SetAllNumbers(json& value, int extreme) {
    if (value.is_structured()) {
        for (auto& [key, child] : value.items()) {
            if (key != "toolsAttribute") SetAllNumbers(child, extreme);
        }
    } else if (value.is_number()) {
        value = extreme;
    } else if (value.is_string() && value.get<std::string>().find_first_of("0123456789") == 0) {
        value = std::to_string(extreme) + std::string(300, '0');
    }
}

/// The number that every value is set to.
class DamagedSave : public Journey, public testing::WithParamInterface<int> {};

TEST_P(DamagedSave, PlaysAndOpensItsScreens) {
    EditSave([](DataSave& save) {
        BuildLateSave(GameState(), {.roles = 4, .items = 6, .pets = 3});
        json tree = json::parse(GameState().Snapshot().ToJson());
        SetAllNumbers(tree, GetParam());
        save = DataSave::ReadString(tree.dump()).value();
    });
    const std::vector<std::vector<const char*>> ways = {
        {"#tab.evolution", "#tab.package", "#tab.collection", "#tab.home", "#open.sign"},
        {"#open.menu", "#open.statistics"},
        {"#open.missions"},
        {"#open.money"},
        {"#tab.games", "#open.explore", "转动", "#roll.multiplier", "#roll"},
        {"#tab.games", "#open.pets", "#buttnMoney", "#open.incubation", "#close", "#open.grow", "#head[0]"},
    };
    // Each start meets the same damage, as no save comes between.
    EditTables([](ConfigDescription& tables) { tables.homeConfig.configGame.isTestAPK = true; });
    for (const auto& way : ways) {
        Start();
        Tap("基础收益");
        Wait(0.5);
        if (CanTap("停止闯关")) Tap("停止闯关");
        for (const char* target : way) {
            Wait(1);
            Tap(target);
            if (std::string_view(target) == "转动") Wait(9);
        }
        Wait(2);
        EXPECT_EQ(Save().saveGameRole.listRoleBase.size(), 4);
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheLimits, DamagedSave, testing::Values(INT32_MIN, INT32_MAX));

/// A save that cannot be played, which the player gives up.
class StartingOver : public StartUpJourney {
protected:
    std::string Kept(std::string_view name) const { return Path("QLSaveFiles/" + std::string(name)); }
    std::size_t FilesInFolder() const {
        return std::distance(std::filesystem::directory_iterator(Path("QLSaveFiles")), {});
    }

    /// Starts over from a save of `text`, which the notice says is kept as `kept`.
    void StartOverFrom(const std::string& text, const std::string& kept) {
        SCOPED_TRACE(kept);
        ReturnWithSave(text);
        Launch();
        EXPECT_TRUE(Sees("重新开始时，旧存档会改名保留为\n" + kept));
        Press("保留旧存档，重新开始");
        EXPECT_EQ(Scene(), kGameScene);
        EXPECT_EQ(Save().version, GlobalRole::VersionBuild);
        EXPECT_EQ(VTUtils::ReadFiles(Kept(kept)), text);
        Game().Quit();
    }
};

TEST_F(StartingOver, KeepsEveryDamagedOrNewerSaveUnderANameOfItsOwn) {
    const std::pair<std::string, const char*> saves[] = {
        {"no JSON", "save5-damaged-1.json"},
        {SaveText(GlobalRole::VersionBuild + 1, "first"), "save5-newer-1.json"},
        {R"({"size":10,"data":"AAAA"})", "save5-damaged-2.json"},
        {SaveText(GlobalRole::VersionBuild + 1, "second"), "save5-newer-2.json"},
    };
    for (const auto& [text, kept] : saves) StartOverFrom(text, kept);
    for (const auto& [text, kept] : saves) EXPECT_EQ(VTUtils::ReadFiles(Kept(kept)), text) << kept;
    EXPECT_EQ(FilesInFolder(), std::size(saves) + 1);
}

// Data that ran on past the save's stated size, or past the end of its stream, was dropped without a word.
TEST_F(StartingOver, KeepsASaveWhoseDataRunsPastItsSizeAsDamaged) {
    const std::string tree = DataSave().ToJson();
    const auto wrapped = [&tree](const std::string& compressed) {
        DataSaveEncry wrapper;
        wrapper.size = std::ssize(tree);
        wrapper.data = EncryptionHelper::Encrypt(ToBase64(compressed));
        return wrapper.ToJson();
    };
    const std::string packed = VTUtils::CompressGZip(tree);
    const std::string saves[] = {
        wrapped(VTUtils::CompressGZip(tree + std::string(1000, ' ') + "more")),
        wrapped(packed + packed),
    };
    for (std::size_t number = 1; const std::string& text : saves) {
        ReturnWithSave(text);
        Launch();
        EXPECT_TRUE(Sees("错误提示：存档文件数据错误\n程序版本["));
        StartOverFrom(text, "save5-damaged-" + std::to_string(number++) + ".json");
    }
}

// A pipe at the save's name hung the game in its first read; a link to an unmounted folder was taken for no
// save, and replaced.
TEST_F(StartingOver, ANameThatIsNoPlainFileIsRefusedAtTheTitleAndKeptAsItIs) {
    namespace fs = std::filesystem;
    ReturnWithSave("");
    fs::remove(saveFile);
    std::vector<std::pair<fs::file_type, std::string_view>> kept;
    for (const auto& [kind, what] : kOddNames) {
        SCOPED_TRACE(what);
        MakeOddName(saveFile, kind);
        kept.emplace_back(fs::symlink_status(saveFile).type(), what);
        const std::string name = "save5-damaged-" + std::to_string(kept.size()) + ".json";
        Launch();
        EXPECT_FALSE(CanTap("开始游戏"));
        EXPECT_TRUE(Sees("错误提示：无法读取存档文件\n程序版本["));
        EXPECT_TRUE(Sees("重新开始时，旧存档会改名保留为\n" + name));
        Press("保留旧存档，重新开始");
        EXPECT_EQ(Scene(), kGameScene);
        Game().Quit();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFile)));
        fs::remove(saveFile);
    }
    for (std::size_t number = 1; number <= kept.size(); ++number) {
        const auto& [type, what] = kept[number - 1];
        EXPECT_EQ(fs::symlink_status(Kept("save5-damaged-" + std::to_string(number) + ".json")).type(), type)
            << what;
    }
}

TEST_F(StartingOver, AHugeSaveIsRefusedAsDamagedWithoutBeingRead) {
    ReturnWithSave("");
    MakeHugeFile(saveFile, 4'000'000'000);
    Launch();
    EXPECT_TRUE(Sees("错误提示：存档文件过大\n程序版本["));
    Press("保留旧存档，重新开始");
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(std::filesystem::file_size(Kept("save5-damaged-1.json")), 4'000'000'000);
}

// The player linked the save into a synced folder: play goes on there, and a save that cannot be read is kept
// there, under a name that the notice gives in full.
TEST_F(StartingOver, ALinkedSaveIsPlayedAndKeptWhereItsLinkLeads) {
    namespace fs = std::filesystem;
    const fs::path synced = Path("synced");
    fs::create_directories(synced);
    ReturnWithSave("");
    fs::remove(saveFile);
    fs::create_symlink(synced / "mine.json", saveFile);
    VTUtils::WriteText(synced / "mine.json", SaveText(GlobalRole::VersionBuild, "veteran"));
    Launch();
    EXPECT_EQ(Save().userid, "veteran");
    Game().Quit();
    EXPECT_EQ(fs::read_symlink(saveFile), synced / "mine.json");
    const SaveStore store(dataFolder.Path());
    EXPECT_EQ(store.Load().tree.userid, "veteran");
    EXPECT_GT(store.Load().tree.saveAchievement.TotalGameTime, 0) << "the target has the new save";

    VTUtils::WriteText(synced / "mine.json", "no JSON");
    Launch();
    EXPECT_TRUE(Sees("重新开始时，旧存档会改名保留为\n" + (synced / "save5-damaged-1.json").string()));
    Press("保留旧存档，重新开始");
    EXPECT_EQ(Scene(), kGameScene);
    Game().Quit();
    EXPECT_EQ(VTUtils::ReadFiles(synced / "save5-damaged-1.json"), "no JSON");
    EXPECT_EQ(fs::read_symlink(saveFile), synced / "mine.json");
    EXPECT_EQ(store.Load().status, SaveStore::Status::kLoaded);
    EXPECT_EQ(FilesInFolder(), 1);
}

// Starting over through a link renames the file that it leads to, then writes a temporary file beside it and
// renames that in its place. A kill between two of these steps left a link to no file, which the next start
// over renamed in place of the new save.
TEST_F(StartingOver, ALinkedSaveThatAKillCutShortIsWrittenThroughItsLink) {
    namespace fs = std::filesystem;
    const fs::path synced = Path("synced"), target = synced / "mine.json",
                   kept = synced / "save5-damaged-1.json";
    fs::create_directories(synced);
    ReturnWithSave("");
    fs::remove(saveFile);
    fs::create_symlink(target, saveFile);
    VTUtils::WriteText(kept, "no JSON");
    const std::string fresh = SaveText(GlobalRole::VersionBuild, "fresh");
    // Killed before the temporary file, while it was written, and before it was renamed.
    for (const std::optional<std::string>& temporary :
         {std::optional<std::string>(), {fresh.substr(0, 40)}, {fresh}}) {
        SCOPED_TRACE(temporary ? temporary->size() : 0);
        fs::remove(target);
        if (temporary) std::ofstream(target.string() + ".tmp") << *temporary;
        Launch();
        EXPECT_TRUE(Sees("错误提示：无法读取存档文件\n程序版本["));
        EXPECT_TRUE(Sees("重新开始时，新存档会写入\n" + target.string()));
        EXPECT_FALSE(CanTap("保留旧存档，重新开始")) << "there is no old save to keep";
        Press("重新开始");
        EXPECT_EQ(Scene(), kGameScene);
        Game().Quit();
        EXPECT_EQ(fs::read_symlink(saveFile), target);
        EXPECT_EQ(SaveStore(dataFolder.Path()).Load().status, SaveStore::Status::kLoaded);
        EXPECT_EQ(VTUtils::ReadFiles(kept), "no JSON");
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 2) << "no temporary file is left";
        EXPECT_EQ(FilesInFolder(), 1);
    }
}

// The player is told where a kept save lies as they would look for it, whatever way the game was given.
TEST_F(StartingOver, NamesTheKeptSaveByAPlainPath) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("synced"));
    fs::create_directories(Path("detour"));
    options.app.dataFolder = Path("detour/..");
    ReturnWithSave("");
    fs::remove(saveFile);
    fs::create_symlink("../synced/mine.json", saveFile);
    VTUtils::WriteText(Path("synced/mine.json"), "no JSON");
    Launch();
    EXPECT_TRUE(Sees("重新开始时，旧存档会改名保留为\n" + Path("synced/save5-damaged-1.json")));
    fs::remove(Path("synced/mine.json"));
    Launch();
    EXPECT_TRUE(Sees("重新开始时，新存档会写入\n" + Path("synced/mine.json")));
}

// Each new file was in place, and only the folder's sync failed, but the title said that none could be
// written.
TEST_F(StartingOver, InAFolderThatCanBeWrittenButNotListedGoesOnToTheGame) {
    ReturnWithSave("no JSON");
    Launch();
    {
        const UnlistableFolder unlistable(Path("QLSaveFiles"));
        Press("保留旧存档，重新开始");
    }
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(VTUtils::ReadFiles(Kept("save5-damaged-1.json")), "no JSON");
    EXPECT_EQ(SaveStore(dataFolder.Path()).Load().status, SaveStore::Status::kLoaded);
}

TEST_F(StartingOver, LeavesTheSaveAsItIsWhenItCannotBeKept) {
    ReturnWithSave("no JSON");
    Launch();
    {
        const ReadOnlyFolder readOnly(Path("QLSaveFiles"));
        Press("保留旧存档，重新开始");
    }
    EXPECT_TRUE(Sees("错误提示：无法保留旧存档，存档未改动"));
    EXPECT_FALSE(CanTap("保留旧存档，重新开始"));
    EXPECT_EQ(VTUtils::ReadFiles(saveFile), "no JSON");
    EXPECT_EQ(FilesInFolder(), 1);
    Press("重试");
    EXPECT_EQ(Scene(), kGameScene);
    EXPECT_EQ(VTUtils::ReadFiles(Kept("save5-damaged-1.json")), "no JSON");
}

}  // namespace
}  // namespace myriad
