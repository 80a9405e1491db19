/*
 * Damages a copy of the shipped config files in a temporary folder, loads it, and checks the
 * values read or the faults reported. `Set` edits one value inside a JSON file, `LoadConfig` reads
 * the folder, and `Faults` turns a thrown `ConfigError` into a list whose content and order a test
 * can match. Each test starts from a new fixture and so from an undamaged copy; the rows within
 * one test are kept apart by `Restore`.
 */
#include "tables/config_loader.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/folders.h"

namespace myriad {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::StartsWith;

/// A copy of the shipped files, to be damaged.
class ConfigLoader : public testing::Test {
protected:
    ConfigLoader() { Restore(); }

    // Copies over whatever is there, so damaged or deleted files are whole again, though a file
    // that a test added under a new name would remain.
    void Restore() {
        using enum std::filesystem::copy_options;
        std::filesystem::copy(SourceFolder() / "assets/config", folder.Path(),
                              recursive | overwrite_existing);
    }

    /// Sets the value at a path in the form that faults are reported in: "a.b[0].c".
    void Set(const std::string& file, std::string path, const json& value) {
        // Turns the path into a JSON pointer: "a.b[0].c" loses its closing bracket and becomes
        // "a/b/0/c", and the leading slash is added below. A key that itself holds a dot or a
        // bracket cannot be reached this way.
        std::erase(path, ']');
        std::ranges::replace(path, '[', '/');
        std::ranges::replace(path, '.', '/');
        json root = json::parse(std::ifstream(folder.Path() / file));
        // Creates the key when it is absent, which is how a row can add an unknown key.
        root[json::json_pointer("/" + path)] = value;
        std::ofstream(folder.Path() / file) << root;
    }

    // An empty list means that the load succeeded, so damage that the loader overlooks fails the
    // matchers of the callers.
    std::vector<std::string> Faults() {
        try {
            LoadConfig(folder.Path());
        } catch (const ConfigError& error) {
            return error.Faults();
        }
        return {};
    }

    TemporaryFolder folder;
};

TEST_F(ConfigLoader, ReadsEveryKindOfValueAndKeepsDefaultsForAbsentKeys) {
    // Replaces the whole object, so its other keys are now absent and `moneyOfflineTimeMax` below
    // has to come from its default. The value 5,000,000,000 does not fit in 32 bits.
    Set("home.json", "configGame", {{"isTestAPK", true}, {"levelEvolution", 5'000'000'000}});
    Set("home.json", "configRoleData.listRole[0].configAttributePower",
        json::parse(R"({"base_price": 1, "attributePowValue": [{"value_base": 1}]})"));
    Set("attribute.json", "configQualityRole.trees[0].color", "#FF8000");
    Set("evolution.json", "configEvolution.treesHome[0]",
        json::parse(R"({"kind": "ERC_Fly_Auto", "powPrice": 1.5, "bigValues": [{"txtValue": "2.25亿"}]})"));

    const auto config = LoadConfig(folder.Path());

    // The global instance is the very object returned here, not a second one.
    EXPECT_EQ(ConfigDescription::Instance(), config.get());
    const ConfigGame& game = ConfigDescription::configHome().configGame;
    EXPECT_TRUE(game.isTestAPK);
    EXPECT_EQ(game.levelEvolution, 5'000'000'000);
    EXPECT_EQ(game.moneyOfflineTimeMax, 10800);
    EXPECT_EQ(config->attributeConfig.configQualityRole.trees[0].color, Color::Hex(0xff8000));
    const ConfigEvolutionHome& node = config->evolutionConfig.configEvolution.treesHome[0];
    EXPECT_EQ(node.kind, emEvolutionHomeClass::ERC_Fly_Auto);
    EXPECT_EQ(node.powPrice, 1.5);
    // The unit 亿 stands for 100,000,000, so 2.25 of it is 225,000,000.
    EXPECT_EQ(node.bigValues[0].BigValue(), 225'000'000);
}

TEST_F(ConfigLoader, NamesTheFileAndThePathOfABadValue) {
    const std::string plan = "configMap.configMapIceData.treesMonsterLevel";
    const std::string entry = plan + "[0].monsterWave[1].treeMonsterWork[0]";
    const std::string curve = "configRoleData.listRole[2].configAttributeEnergy";
    // Each row damages one value. `doubleAd` differs from the real key in the case of one letter
    // and must be reported, not passed over. `1LL << 31` is 2,147,483,648, one more than a 32-bit
    // int holds. The date is whole in form, but February has no day 30, so the fault is expected
    // at the date itself and not at one of its parts.
    const struct {
        std::string file, path;
        json value;
    } cases[] = {
        // Faults of form.
        {"home.json", "configGame.doubleAd", 2},
        {"home.json", "configGame.doubleAD", "2"},
        {"home.json", "configGame.doubleAD", 2.5},
        {"home.json", "configGame.doubleAD", 1LL << 31},
        {"home.json", "configGame.timeAutoAttack", 1e60},
        {"home.json", "configGame.isTestAPK", 1},
        {"home.json", "configGame", nullptr},
        {"home.json", "configRoleData.listRole[0].avatar", "RBA_wizard"},
        {"names.json", "configName.family", "赵"},
        {"names.json", "configName.family[3]", 3},
        {"attribute.json", "configQualityRole.trees[0].color", "#12345g"},
        {"map.json", entry + ".moneyLevel", "7千"},
        {"map.json", entry + ".moneyLevel", "1.5"},
        {"map.json", entry + ".moneyLevel", 15},
        {"package.json", "configGiftCode.treeGifts[0].txt_value", "1.5"},
        {"collection.json", "configAchievement.trees[1].trees[0].big_value", "很多"},
        {"collection.json",
         "configCollection.collectionFestival.endTime",
         {{"y", 2027}, {"m", 2}, {"d", 30}}},
        // Tables that the rules index.
        {"home.json", "configRoleData.listRole", json::array()},
        {"home.json", curve + ".attributePowValue", json::array()},
        {"map.json", plan, json::array()},
        {"map.json", entry + ".name", "没有的怪物"},
        {"evolution.json", "configEvolution.treesHome[0].bigValues", json::array()},
        {"package.json", "configTools.trees[9].trees[0].quality", 10},
        {"explore.json", "GameExploreConfig.keyStart", "nowhere"},
        {"explore.json", "GameExploreConfig.treesTreasureChest", json::array()},
        // Divisors.
        {"home.json", curve + ".attributePowValue[0].value_base", 0},
        {"home.json", curve + ".attributePowValue[0].value_pow", -1},
        {"map.json", "configLodeData.BossLodeTrees[1].revives[0].power_speed", 0},
        {"explore.json", "GameExploreConfig.dicePrice", 0},
        {"explore.json", "GameCultivationConfig.enginer_open_collections", 0},
        // Endless loops.
        {"explore.json", "GameExploreConfig.treesTreasureChest[2].score", 0},
        {"explore.json", "GameExploreConfig.treesEvent[8].int_value", 0},
        {"package.json", "configUpgradeLevel.trees[3]", json::object()},
        {"collection.json", "configMission.treeMissinDay[0].counts", 99},
    };
    for (const auto& [file, path, value] : cases) {
        // Without this the damage of the row before would add a fault of its own.
        Restore();
        Set(file, path, value);
        // A single matcher demands exactly one fault, so the damage may not set off others
        // elsewhere. The closing ": " keeps a fault at a deeper path from passing for this one.
        // The value is printed because several rows share a path.
        EXPECT_THAT(Faults(), ElementsAre(StartsWith(file + ": " + path + ": "))) << value;
    }
}

TEST_F(ConfigLoader, FindsDrawsThatCouldNeverEnd) {
    // Quality 0 keeps an ordinary item and quality 1 has only a test item. Of the output rows set
    // next, row 1 is the faulty one: it has weight but nothing that may be drawn. Row 2 gives no
    // weight and is let pass.
    Set("package.json", "configTools.trees",
        json::parse(R"([{"quality": 0}, {"quality": 1, "isTest": true}])"));
    Set("package.json", "onfigOutputPercent.trees", json::parse(R"([{"order": 1}, {"order": 1}, {}])"));
    // With a lock as the only square, two faults are expected: one at the square, and one at
    // `supplyBoxOut`, which this test does not touch itself.
    Set("explore.json", "GameExploreConfig.trees", json::parse(R"([{"key": "1", "kind": "EP_Block_Lock"}])"));
    // The chest asks for two prizes, but only one of its entries has a weight above 0, so the
    // fault is laid on `counts`.
    Set("explore.json", "GameExploreConfig.treesTreasureChest[0]",
        json::parse(R"({"score": 1, "counts": 2, "trees": [{"order": 1, "id_code": 1}, {"order": 0}]})"));

    EXPECT_THAT(Faults(),
                ElementsAre(StartsWith("package.json: onfigOutputPercent.trees[1]: "),
                            StartsWith("explore.json: GameExploreConfig.supplyBoxOut: "),
                            StartsWith("explore.json: GameExploreConfig.trees[0]: "),
                            StartsWith("explore.json: GameExploreConfig.treesTreasureChest[0].counts: ")));
}

TEST_F(ConfigLoader, ReportsTheFaultsOfAllFilesAtOnceAndLeavesNoTables) {
    std::filesystem::remove(folder.Path() / "home.json");
    // The stray comma stands on the second line of the text, which the message has to name.
    std::ofstream(folder.Path() / "map.json") << "{\n  \"configMap\": {,\n}";
    Set("explore.json", "GameExploreConfig.dicePrice", 0);

    // Neither the missing file nor the broken one may stop the check of the files after it.
    EXPECT_THAT(Faults(), ElementsAre(StartsWith("home.json: cannot be opened"),
                                      testing::AllOf(StartsWith("map.json: "), testing::HasSubstr("line 2")),
                                      "explore.json: GameExploreConfig.dicePrice: must be above 0"));
    // After a failed load the static accessors must not find a half-filled configuration.
    EXPECT_EQ(ConfigDescription::Instance(), nullptr);
}

// Such a file would be waited for, or read, for ever.
TEST_F(ConfigLoader, RefusesWhatIsNoPlainFileAndAKeyGivenTwice) {
    const std::filesystem::path music = folder.Path() / "music.json", names = folder.Path() / "names.json";
    std::filesystem::remove(music);
    std::filesystem::create_symlink("/dev/zero", music);
    std::filesystem::remove(names);
    ASSERT_EQ(mkfifo(names.c_str(), 0600), 0);
    std::filesystem::remove(folder.Path() / "evolution.json");
    std::filesystem::create_directory(folder.Path() / "evolution.json");
    // Written as raw text because `Set` cannot make a duplicate: in a parsed `json` object the
    // later value has already replaced the earlier one. The double key lies in the second element,
    // hence index 1 in the message.
    std::ofstream(folder.Path() / "instructions.json")
        << R"({"configInstructions": {"trees": [{"key": "a"}, {"key": "b", "title": "c", "key": "d"}]}})";
    std::ofstream(folder.Path() / "attribute.json")
        << R"({"configQualityRole": {}, "configQualityRole": {}})";

    // The faults come in the loader's order of files, not in the order in which the test damaged
    // them.
    EXPECT_THAT(Faults(), ElementsAre("instructions.json: configInstructions.trees[1].key: is given twice",
                                      StartsWith("music.json: cannot be opened: "),
                                      StartsWith("evolution.json: cannot be opened: "),
                                      StartsWith("names.json: cannot be opened: "),
                                      "attribute.json: configQualityRole: is given twice"));
}

}  // namespace
}  // namespace myriad
