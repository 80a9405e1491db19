/*
 * Breaks the disk under a running game, once by filling it and once by making the data folder
 * read-only, and checks that the player is told while the old save survives. The fault lasts as
 * long as the pointer from BreakDisk is held. The test plays until a save fails, quits, starts
 * again from the old save and fails once more. Only then does it drop the fault, so the last quit
 * can write.
 */
#include "support/disk_faults.h"

#include "engine/core/log.h"
#include "foundation/vt_utils.h"
#include "journeys/journey.h"
#include "state/global_role.h"

namespace myriad {
namespace {

/// The parameter says whether the disk is full; if not, the data folder is read-only.
class DiskFault : public Journey, public testing::WithParamInterface<bool> {
protected:
    std::shared_ptr<void> BreakDisk() const {
        // The shared_ptr<void> keeps the deleter of the concrete type, so resetting it ends either
        // kind of fault.
        if (GetParam()) return std::make_shared<FullDisk>();
        return std::make_shared<ReadOnlyFolder>(dataFolder.Path());
    }

    void StartAsAPlayer() {
        options.app.scene = kFirstScene;
        Start();
        WaitFor("X1");
        Wait(0.1);
    }

    void PlayUntilASaveFails() {
        const std::int64_t level = Save().saveGameBase.gameWave;
        WaitUntil([&] { return Save().saveGameBase.gameWave > level; }, 120);
        WaitFor(GetParam() ? "存档失败，存储空间不足" : "存档失败，存档文件夹无法写入", 5);
    }

    /// The log may itself lie on the disk.
    LogRedirect silence{[](LogLevel, std::string_view) {}};
    SaveStore store{dataFolder.Path()};
};

TEST_P(DiskFault, IsAnnouncedAndCostsNeitherTheOldSaveNorThePlay) {
    VTUtils::SaveFiles(dataFolder.Path() / "privacy.txt", "agreed");
    EditSave([](DataSave& save) {
        save.saveGameBase.score = 777;
        save.saveGameRole.listRoleBase.front()->power_level = 60;
        save.saveGameRole.listRoleBase.front()->energy_level = 60;
    });
    StartAsAPlayer();
    Game().Pause();
    Game().Resume();
    const std::string old = VTUtils::ReadFiles(store.SaveFile());

    std::shared_ptr<void> fault = BreakDisk();
    PlayUntilASaveFails();
    Game().Quit();

    StartAsAPlayer();
    EXPECT_GE(Save().saveGameBase.score, 777);
    PlayUntilASaveFails();
    EXPECT_EQ(VTUtils::ReadFiles(store.SaveFile()), old);
    // A single entry means that the failed saves left no partial file beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(store.SaveDirectory()), {}), 1);

    fault.reset();
    Game().Quit();
    // Both games gained a level, but the second began from the old save, so the result is 1 and
    // not 2.
    EXPECT_EQ(store.Load().tree.saveGameBase.gameWave, 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, DiskFault, testing::Bool(),
                         [](const auto& test) { return test.param ? "FullDisk" : "ReadOnlyFolder"; });

}  // namespace
}  // namespace myriad
