/*
 * Writes the save from which a trial starts. A new player gets none; the others get a generated
 * state with some random values and a board in mid-game. Tables, engine and state live for this
 * call alone, so they are gone before the game under test starts.
 */
#include "faults/first_save.h"

#include "engine/engine.h"
#include "faults/broken_promise.h"
#include "samples/late_save.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "tables/config_loader.h"
#include "tables/row_access.h"

namespace myriad {
namespace {

/// Random rolls would seldom come as far as an event or the wheel.
void LeaveBoardInMidGame(SaveGameExplore& board) {
    board.games = 5000;
    // Range leaves out its upper end, so this is 0 to 6.
    board.dice = RuleRandom().Range(0, 7);
    board.gameEvent = DrawEvenly(ConfigDescription::configGameExplore().GameExploreConfig.treesEvent)->key;
    if (RuleRandom().Range(0, 2) == 0) board.value_Turntable = 1000;
}

}  // namespace

void WriteFirstSave(const AppOptions& options, Progress progress) {
    if (progress == Progress::kNew) return;
    const auto tables = LoadConfig(options.assetsFolder + "/config");
    // Made from the seed before the first draw from RuleRandom below.
    const Engine engine(options.seed);
    GlobalRole state(options.dataFolder);
    if (progress == Progress::kLate) {
        BuildLateSave(state, {.items = 60, .mapLevel = RuleRandom().Range(300, 3000)});
        for (const auto& mission : state.dataSave.saveMission.listMissions) mission->value = INT32_MAX;
    } else {
        BuildLateSave(state, {.roles = 3, .items = 12, .pets = 3, .mapLevel = 60, .attributeLevel = 40});
        // Little enough to run out, so that purchases meet the bottom of the purse.
        state.dataSave.saveGameBase.money = BigInteger::Pow(10, RuleRandom().Range(2, 9));
        // The exponent is 2 to 6 here and 2 to 8 for the money: at most 1,000,000 and 100,000,000.
        state.dataSave.saveGameBase.score = BigInteger::Pow(10, RuleRandom().Range(2, 7));
        for (const ConfigGiftCodeOne& code : tables->packageConfig.configGiftCode.trees) {
            state.dataSave.saveGiftPack.AddKey(code.name);
        }
    }
    LeaveBoardInMidGame(state.saveGameExplore());
    Expect(state.store.Write(state.Snapshot()) == SaveStore::Written::kDone, "the first save is written");
}

}  // namespace myriad
