#pragma once

#include "tables/evolution_config.h"

// `Row` is `ConfigEvolutionHome` or `ConfigEvolutionRole`.

namespace myriad {

/// Where the player stands on one node of a tree.
struct NodeProgress {
    int level = 0;
    bool isDisabled = false;
    BigInteger price;  ///< Evolution points for the next level; 0 at the top.
};

template <class Row>
NodeProgress ProgressOf(const Row& row);

/// False at the top level, or when the points are short.
template <class Row>
bool BuyNode(const Row& row);

/// Leaves the node's effect out of the bonuses, or lets it in again. Nothing for a node never bought.
template <class Row>
void DisableNode(const Row& row, bool isDisabled);

/// Whether this run has earned any points.
bool CanEvolve();
/// Trades the run for its points, saves and opens the new run's first map.
bool Evolve();

}  // namespace myriad
