#include <nlohmann/json.hpp>

#include "journeys/journey.h"
#include "samples/late_save.h"
#include "state/global_role.h"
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

}  // namespace
}  // namespace myriad
