#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace myriad {

struct SaveCollectionCard {
    std::string name;
    std::int64_t level = 0;
    std::int64_t chip = 0;
    int countFails = 0;  ///< Failed attempts to rise since the last success.
};

struct SaveCollection {
    bool isJump = true;  ///< The cards' level jumps are applied.
    /// In the order first obtained.
    std::vector<std::shared_ptr<SaveCollectionCard>> listCollections;
};

}  // namespace myriad
