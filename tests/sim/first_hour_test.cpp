#include <gmock/gmock.h>

#include "engine/core/temporary_folder.h"
#include "sim/simulation.h"
#include "state/save/save_store.h"
#include "support/folders.h"

namespace myriad {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using testing::Optional;

constexpr int kMinute = 60;

SimOptions FirstSitting(int minutes) {
    return {.assetsFolder = BuildFolder() / "assets", .days = 1, .firstSittingMinutes = minutes};
}

void Ignore(const std::string&) {}

TEST(Pacing, TheFirstHourMeetsItsMilestones) {
    const Pacing pacing = Simulate(FirstSitting(60), Ignore);
    SCOPED_TRACE(pacing.ToJson());
    EXPECT_THAT(pacing.first_purchase_s, Optional(Le(30)));
    EXPECT_THAT(pacing.first_win_s, Optional(Le(90)));
    EXPECT_THAT(pacing.first_equipment_s, Optional(Le(3 * kMinute)));
    EXPECT_THAT(pacing.second_role_s, Optional(Le(10 * kMinute)));
    EXPECT_LE(pacing.longest_wait_s, 5 * kMinute);
    // The aims of 20 to 45 minutes and half the time are for the median. Any new draw in a rule makes
    // this another game, so it gets the room that single games need.
    EXPECT_THAT(pacing.first_evolution_s, Optional(AllOf(Ge(15 * kMinute), Le(50 * kMinute))));
    EXPECT_THAT(pacing.regain_ratio, Optional(Le(0.75)));
    EXPECT_THAT(pacing.best_level_by_day, testing::ElementsAre(AllOf(Ge(80), Le(200))));
}

TEST(Pacing, ASaveIsLeftButNeverOverwritten) {
    const TemporaryFolder folder;
    SimOptions options = FirstSitting(2);
    options.saveTo = folder.Path();
    options.watchesVideos = false;
    const Pacing pacing = Simulate(options, Ignore);
    EXPECT_THROW(Simulate(options, Ignore), std::runtime_error);

    const DataSave save = SaveStore(options.saveTo).Load().tree;
    EXPECT_GT(save.saveGameBase.gameWave, 0);
    EXPECT_EQ(save.saveGameBase.gameWave, pacing.best_level_by_day.back());
    EXPECT_EQ(save.saveAchievement.countAD, 0);
    EXPECT_TRUE(save.saveSetting.openEffect);
}

}  // namespace
}  // namespace myriad
