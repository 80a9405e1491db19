/*
 * Reads and changes the nodes of two upgrade trees, and ends a run in return for its points. The
 * templates are written once for both row types, and the overloads of FindNode, CreateNode and
 * IsAtTop choose the tree from the type of the row. A purchase or a changed switch ends in
 * ApplyTrees, which recalculates the state that depends on the nodes.
 */
#include "ui/screens/evolution/evolution_actions.h"

#include "battle/home_land.h"
#include "state/global_role.h"

namespace myriad {
namespace {

auto FindNode(const ConfigEvolutionHome& row) { return GameState().FindHomeEvolution(row.key); }
auto FindNode(const ConfigEvolutionRole& row) { return GameState().FindRoleEvolution(row.key); }
auto CreateNode(const ConfigEvolutionHome& row) { return GameState().CreateHomeEvolution(row.key); }
auto CreateNode(const ConfigEvolutionRole& row) { return GameState().CreateRoleEvolution(row.key); }

/// Only the home tree has nodes without a top level.
bool IsAtTop(const ConfigEvolutionHome& row, int level) {
    return row.LevelMax() > 0 && level >= row.LevelMax();
}
bool IsAtTop(const ConfigEvolutionRole& row, int level) { return level >= row.LevelMax(); }

void ApplyTrees() {
    GameState().Calculate();
    GameState().CalculateTotalPrice(true);
}

}  // namespace

template <class Row>
NodeProgress ProgressOf(const Row& row) {
    const auto node = FindNode(row);
    NodeProgress progress;
    if (node) progress = {.level = node->Level(), .isDisabled = node->save->disable};
    // At the top the price keeps its default of 0, which BuyNode refuses. A node not yet bought
    // takes its price from the row.
    if (!IsAtTop(row, progress.level)) progress.price = node ? node->Pirce() : row.Price();
    return progress;
}

template <class Row>
bool BuyNode(const Row& row) {
    // Kept in a local because the level rises before the points are taken; read afterwards, it
    // would be the price of the following level.
    const BigInteger price = ProgressOf(row).price;
    if (price <= 0 || GameState().evolution() < price) return false;
    CreateNode(row)->AddLevelUp();
    GameState().AddEvolution(-price);
    ApplyTrees();
    return true;
}

template <class Row>
void DisableNode(const Row& row, bool isDisabled) {
    const auto node = FindNode(row);
    // The exchange stores the new value and returns the old one, so setting the same value again
    // costs no recalculation.
    if (node && std::exchange(node->save->disable, isDisabled) != isDisabled) ApplyTrees();
}

// The template bodies are visible only here, so other sources can link only against the instances
// named below. A new row type needs its own three lines.
template NodeProgress ProgressOf(const ConfigEvolutionHome&);
template NodeProgress ProgressOf(const ConfigEvolutionRole&);
template bool BuyNode(const ConfigEvolutionHome&);
template bool BuyNode(const ConfigEvolutionRole&);
template void DisableNode(const ConfigEvolutionHome&, bool);
template void DisableNode(const ConfigEvolutionRole&, bool);

bool CanEvolve() { return GameState().evolutionNow > 0; }

bool Evolve() {
    if (!CanEvolve()) return false;
    GameState().MissionEvolution(1);
    GameState().InitEvolution();
    if (HomeLand* land = HomeLand::Instance()) land->NewGame(0, false);
    return true;
}

}  // namespace myriad
