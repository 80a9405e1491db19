#include "journeys/journey.h"
#include "samples/late_save.h"
#include "state/global_role.h"

namespace myriad {
namespace {

/// Merges are what answers the monsters beyond the last rows of their table.
void WearMergedItems(GlobalRole& state, int merges) {
    for (const RoleDataPtr& role : state.listRoleData) {
        for (const std::string name : {"万象之刃·五阶", "万象神铠·五阶"}) {
            const RoleItemPtr item = state.CreateRoleItem(name);
            while (item->Upgrade() < merges) item->Merge();
            role->LoadEquip(item);
        }
    }
}

TEST_F(Journey, FarLevelsAreWonWithMergedItems) {
    // At the second, the monsters' life is past the last myriad unit.
    for (const auto& [start, merges] : {std::pair(32'000, 16), std::pair(200'000, 100)}) {
        const int level = start;
        EditSave([level, merges = merges](DataSave& save) {
            BuildLateSave(GameState(), {.items = 3, .pets = 2, .mapLevel = level, .attributeLevel = 600});
            WearMergedItems(GameState(), merges);
            save = GameState().Snapshot();
        });
        Start();
        const BigInteger earned = GameState().moneyTotal();
        WaitUntil([level] { return GameState().gameWave() >= level + 4; }, 240);
        EXPECT_GT(GameState().moneyTotal(), earned);
    }
}

}  // namespace
}  // namespace myriad
