// The input is the JSON of a saved record tree. Whatever it holds, the game must load it or set it aside,
// survive its rules, and write a save that loads to the same state.

#include <unistd.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "foundation/vt_utils.h"
#include "fuzz/fuzzer.h"
#include "fuzz/json_mutator.h"
#include "samples/late_save.h"
#include "samples/rule_tour.h"
#include "state/global_role.h"
#include "state/save/data_save_encry.h"
#include "tables/config_loader.h"

namespace myriad {
namespace {

// A game in a folder of its own, which is removed at the end. The order of members matters: state
// is built from folder, so folder must come first. The process number keeps fuzzers that run side
// by side apart, but two games in one process would share a folder, so each must end before the
// next begins.
struct Game {
    Game() {
        // The tables are loaded by the first game and kept for all later inputs.
        static const auto tables = LoadConfig(MYRIAD_CONFIG_DIR);
        std::filesystem::create_directories(state.store.SaveDirectory());
    }
    ~Game() { std::filesystem::remove_all(folder); }

    LogRedirect silence{[](LogLevel, std::string_view) {}};
    Engine engine;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("myriad-fuzz-" + std::to_string(getpid()));
    GlobalRole state{folder};
};

std::string Sample() {
    Game game;
    BuildLateSave(game.state, {.roles = 2, .items = 3, .pets = 2});
    for (const auto& role : game.state.dataSave.saveGameRole.listRoleBase) {
        // The slots kept hold one item of each class and one repeat; emptying the rest makes the
        // sample shorter.
        std::fill(role->roleGameTools.begin() + kEquipKinds + 1, role->roleGameTools.end(), nullptr);
    }
    return game.state.Snapshot().ToJson();
}

// The input is packed and written as a save file, so that it takes the same way in as a real save.
void Play(std::string_view json) {
    Game game;
    GlobalRole& state = game.state;
    DataSaveEncry wrapper;
    wrapper.Pack(json);
    VTUtils::SaveFiles(state.store.SaveFile(), wrapper.ToJson());

    state.Read();
    Require(state.Captain() != nullptr, "a loaded game has a role");
    state.Save();
    // The comparison starts from what was loaded and not from the input, because loading may mend
    // or replace what it reads.
    const std::string saved = state.Snapshot().ToJson();
    state.Read();
    Require(state.Snapshot().ToJson() == saved, "a written save loads to the same state");
    TourRules(state);
    state.Save();
    // After the rules have run, the save only has to load; its content is not compared.
    Require(state.store.Load().status == SaveStore::Status::kLoaded, "a played save loads");
}

}  // namespace
}  // namespace myriad

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    myriad::Play(myriad::AsText(data, size));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // The sample is built at the first call, and its game is gone before any input is played.
    static const std::string sample = myriad::Sample();
    return myriad::MutateJson(data, size, maxSize, seed, sample);
}
