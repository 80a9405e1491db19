#include "journeys/start_up_journey.h"

namespace myriad {
namespace {

/// A save in a synced folder, which another device or a newer version may replace while the game runs.
class SyncedSave : public StartUpJourney {
protected:
    std::vector<std::string> SavesKept() const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(Path("QLSaveFiles")))
            if (file.path() != saveFile) names.push_back(file.path().filename());
        return names;
    }
};

// The next autosave wrote over what the sync brought, and its progress was gone.
TEST_F(SyncedSave, WhatASyncPutInPlaceIsKeptAtTheNextAutosaveAndNamed) {
    ReturnWithSave(SaveText(GlobalRole::VersionBuild));
    Launch();
    ASSERT_EQ(Scene(), kGameScene);
    const std::string theirs = SaveText(GlobalRole::VersionBuild + 1, "another device");
    VTUtils::SaveFiles(saveFile, theirs);
    WaitUntil([&] { return !SavesKept().empty(); }, 70);

    EXPECT_THAT(SavesKept(), testing::ElementsAre("save5-newer-1.json"));
    EXPECT_EQ(VTUtils::ReadFiles(Path("QLSaveFiles/save5-newer-1.json")), theirs);
    EXPECT_TRUE(SawToast("存档文件已被新版本的游戏替换，\n新版本的存档已改名保留为\nsave5-newer-1.json"));
    const SaveStore store(dataFolder.Path());
    EXPECT_EQ(store.Load().tree.userid, "veteran");
    EXPECT_GT(store.Load().tree.saveAchievement.TotalGameTime, 0);

    // The game's own saves, after a kill as well, are never taken for another's.
    TakeToasts();
    Wait(65);
    Kill();
    Launch();
    Wait(130);
    Game().Quit();
    EXPECT_THAT(TakeToasts(), testing::Not(testing::Contains(testing::HasSubstr("改名保留"))));
    EXPECT_THAT(SavesKept(), testing::ElementsAre("save5-newer-1.json"));
    EXPECT_EQ(VTUtils::ReadFiles(Path("QLSaveFiles/save5-newer-1.json")), theirs);
}

}  // namespace
}  // namespace myriad
