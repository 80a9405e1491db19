#pragma once

#include <gtest/gtest.h>

#include <map>

#include "engine/core/random.h"
#include "support/folders.h"
#include "tables/config_loader.h"

namespace myriad {

/// The shipped design data, which a test may change, and a seeded random source.
class ShippedTables : public testing::Test {
protected:
    static constexpr int kDraws = 20000;

    /// The share of each outcome of many draws.
    template <class Draw>
    static auto Shares(Draw draw) {
        std::map<decltype(draw()), double> shares;
        for (int i = 0; i < kDraws; ++i) shares[draw()] += 1.0 / kDraws;
        return shares;
    }

    RandomSources random{7};
    std::unique_ptr<ConfigDescription> config = LoadConfig(SourceFolder() / "assets/config");
};

}  // namespace myriad
