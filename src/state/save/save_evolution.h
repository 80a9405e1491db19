#pragma once

#include <memory>
#include <string>
#include <vector>

namespace myriad {

struct SaveEvolutionNode {
    std::string name;  ///< The row's key.
    int level = 0;
    bool disable = false;  ///< Switched off by the player.
};

using SaveEvolutionRole = SaveEvolutionNode;
using SaveEvolutionHome = SaveEvolutionNode;

struct SaveEvolution {
    /// The map kinds repeat every this many levels.
    static constexpr int kMapPoints = 4;

    std::vector<std::shared_ptr<SaveEvolutionRole>> treesEvolutionRole;
    std::vector<std::shared_ptr<SaveEvolutionHome>> treesEvolutionHome;
    int mapPoint = 0;  ///< The map kind, from 1, on which the next run starts; 0 for no choice.
};

}  // namespace myriad
