/*
 * Builds the windowless game that the benchmarks play, along with its saves. The save is written
 * to the game's own temporary folder before play begins, and Paint() then draws the current state
 * into a draw list without advancing it.
 */
#include "bench_game.h"

#include "services/startup/scene_names.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

DriverOptions GameSceneIn(const std::string& dataFolder) {
    DriverOptions options;
    options.app.dataFolder = dataFolder;
    options.app.assetsFolder = MYRIAD_ASSETS_DIR;
    options.app.scene = kGameScene;
    return options;
}

}  // namespace

// TemporaryFolder is the first base, so the folder exists by the time Path() is passed to Driver.
BenchGame::BenchGame(const std::function<void(GlobalRole&)>& buildSave)
    : Driver(GameSceneIn(Path()), [&](App&) {
          GameState().Read();
          buildSave(GameState());
          GameState().Save();
      }) {}

const DrawList& BenchGame::Paint(float scale) {
    painter.BeginFrame({.scale = scale});
    GetApp().GetEngine().Draw(painter);
    return painter.Frame();
}

void BuildOrdinarySave(GlobalRole& state) {
    constexpr int kMapLevel = 20;
    constexpr int kAttributeLevel = 60;
    HireRoles(state, static_cast<int>(ConfigDescription::configHome().configRoleData.listRole.size()));
    for (const RoleDataPtr& role : state.listRoleData)
        role->saveRoleBase->power_level = role->saveRoleBase->energy_level = kAttributeLevel;
    state.JumpGameWave(kMapLevel);
}

void HireRoles(GlobalRole& state, int size) {
    const auto& kinds = ConfigDescription::configHome().configRoleData.listRole;
    // Starts at 1 because a new game already has one role: a size of 9 adds 8.
    for (int i = 1; i < size; ++i) state.AddNewRole(kinds[i % kinds.size()], 0, 0);
}

}  // namespace myriad
