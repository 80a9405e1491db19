/*
 * Puts the running game into one line of text: attack and life are summed over the team, each role
 * adds its own short mark, and bonus rates are shown as multipliers.
 */
#include "sim/standing.h"

#include <fmt/core.h>

#include "foundation/numbers/rate.h"
#include "state/global_role.h"
#include "tables/home_config.h"

namespace myriad {
namespace {

// A rate of zero gives 1, and a rate equal to kRateOne gives 2.
double Factor(const BigInteger& rate) { return 1 + rate.ToDouble() / kRateOne; }

/// "h7/2:9.3+20" is a hunter of star level 7 and grade 2, whose weapon has quality 9, tier 3 and 20 upgrades.
std::string Describe(const RoleData& role) {
    std::string text =
        fmt::format(" {}{}/{}", role.configRoleBase->name.front(), role.role_level(), role.role_grow());
    // With nothing in slot 0 the text ends after the grade, as in "h7/2".
    if (const RoleItemPtr weapon = role.enumEquipIndex(0)) {
        text += fmt::format(":{}.{}+{}", weapon->quality(), weapon->Level(), weapon->saveGameTool->level);
    }
    return text;
}

}  // namespace

std::string DescribeStanding() {
    const GlobalRole& state = GameState();
    BigInteger attack;
    BigInteger life;
    std::string team;
    for (const RoleDataPtr& role : state.listRoleData) {
        attack += role->power;
        life += role->energy;
        team += Describe(*role);
    }
    // The attributes and the worn factor are those of the first role alone, so the team must not
    // be empty here.
    const RoleData& first = *state.listRoleData.front();
    return fmt::format(
        "level {} of {}, attack {:.2e}, life {:.2e}, attributes {}, tree x{:.1f}, cards x{:.1f}, "
        "worn x{:.1f}, merges {}, points {:.1e}, essence {:.1e}, team{}",
        state.gameWave(), state.mapLevelMax(), attack.ToDouble(), life.ToDouble(), first.PowerLevel(),
        Factor(state.bonus.bigEvolutionPower), Factor(state.bonus.bigCollectionPower),
        Factor(first.bigPowerPercent), state.dataSave.package.upgrademax,
        state.saveAchievement().evolutionTotal.ToDouble(), state.saveAchievement().scoreTotal.ToDouble(),
        team);
}

}  // namespace myriad
