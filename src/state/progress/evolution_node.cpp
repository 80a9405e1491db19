/*
 * Joins a bought node's saved level to its table row, for the role tree and the home tree alike.
 * The row is looked up once, at construction, while values are worked out from the saved level at
 * each call, so a level-up shows at once.
 */
#include "state/progress/evolution_node.h"

#include "foundation/numbers/big_decimal.h"
#include "tables/config_description.h"

namespace myriad {

template <class Row>
EvolutionNode<Row>::EvolutionNode(std::shared_ptr<SaveEvolutionNode> saved) : save(std::move(saved)) {
    const ConfigEvolutionTree& trees = ConfigDescription::configEvolution().configEvolution;
    if constexpr (std::same_as<Row, ConfigEvolutionRole>) {
        row = trees.findEvolutionRole(save->name);
    } else {
        row = trees.findEvolutionHome(save->name);
    }
}

template <class Row>
int EvolutionNode<Row>::ValueLevel() const {
    return row ? row->ValueForLevel(Level()) : 0;
}

template <class Row>
int EvolutionNode<Row>::LevelMax() const {
    return row ? row->LevelMax() : 0;
}

template <class Row>
BigInteger EvolutionNode<Row>::Pirce() const {
    if (!row) return 0;
    if (row->isBigValue) return row->BigValue(Level()).BigValue();
    // With price 10 and powPrice 2, level 3 costs 8 + 10 = 18. Level 0 costs the plain 10; the
    // power would make it 11.
    if (Level() <= 0) return row->price;
    return BigDecimal::Pow(row->powPrice, Level()).WholePart() + row->price;
}

template <class Row>
bool EvolutionNode<Row>::IsActive() const {
    return row && !(row->CanDisable && save->disable);
}

// The member bodies are visible in this file alone, so another row type needs its own line here to
// link.
template class EvolutionNode<ConfigEvolutionRole>;
template class EvolutionNode<ConfigEvolutionHome>;

}  // namespace myriad
