#pragma once

#include <algorithm>

#include "battle/home_land.h"
#include "journeys/journey.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

/// Journeys through the package, the evolution trees and the headhunters, which count every coin.
class TeamJourney : public Journey {
protected:
    /// Starts the game and closes the map, so that no kill or drop changes what the player owns.
    void StartAtPeace() {
        Start();
        HomeLand::Instance()->CloseMap();
    }

    /// From the next start on, the player owns a node of that kind, of the ship's tree or the roles', which
    /// grants `value`.
    void Grant(emEvolutionHomeClass kind, int value) {
        GrantNode(&ConfigEvolutionTree::treesHome, &SaveEvolution::treesEvolutionHome, kind, value);
    }
    void Grant(emEvolutionRoleClass kind, int value) {
        GrantNode(&ConfigEvolutionTree::treesRoles, &SaveEvolution::treesEvolutionRole, kind, value);
    }

    static RoleItemPtr Give(const std::string& name) { return GameState().AddRoleItemEx(name, false); }
    static void SetEssence(const BigInteger& amount) { GameState().AddScore(amount - Essence()); }
    static BigInteger Essence() { return GameState().score(); }

    /// The names in the saved package, in order.
    std::vector<std::string> Package() {
        std::vector<std::string> names;
        for (const auto& tool : Save().package.trees) names.push_back(tool->name);
        return names;
    }

    /// Toasts queue, so the last one takes a moment to appear.
    testing::AssertionResult Toasts(std::string_view part) {
        Wait(0.5);
        return SawToast(part);
    }

private:
    template <class Row, class Kind>
    void GrantNode(std::vector<Row> ConfigEvolutionTree::*rows,
                   std::vector<std::shared_ptr<SaveEvolutionNode>> SaveEvolution::*owned, Kind kind,
                   int value) {
        const auto row = [=](ConfigDescription& tables) -> Row& {
            return *std::ranges::find(tables.evolutionConfig.configEvolution.*rows, kind, &Row::kind);
        };
        EditTables([=](ConfigDescription& tables) {
            row(tables).isBigValue = false;
            row(tables).int_value = value;
            row(tables).int_value_array = {value};
        });
        EditSave([=](DataSave& save) {
            (save.saveEvolution.*owned)
                .push_back(std::make_shared<SaveEvolutionNode>(
                    SaveEvolutionNode{row(*ConfigDescription::Instance()).key, 1}));
        });
    }
};

}  // namespace myriad
