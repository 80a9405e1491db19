#pragma once

#include "foundation/numbers/big_integer.h"
#include "state/save/save_evolution.h"

namespace myriad {

struct ConfigEvolutionHome;
struct ConfigEvolutionRole;

/// A node of an evolution tree that the player has bought: its saved level joined to its row.
template <class Row>
class EvolutionNode {
public:
    explicit EvolutionNode(std::shared_ptr<SaveEvolutionNode> saved);

    const std::shared_ptr<SaveEvolutionNode> save;

    /// Null when the key has left the tree; the values below are then 0.
    const Row* config() const { return row; }
    int Level() const { return save->level; }
    /// The bonus at the current level.
    int ValueLevel() const;
    int LevelMax() const;
    /// The price of the next level in evolution points.
    BigInteger Pirce() const;
    /// False when the node has no row or the player has switched it off.
    bool IsActive() const;
    /// The caller checks the cap and pays.
    void AddLevelUp() { ++save->level; }

private:
    const Row* row;
};

using RoleEvolution = EvolutionNode<ConfigEvolutionRole>;
using HomeEvolution = EvolutionNode<ConfigEvolutionHome>;

}  // namespace myriad
