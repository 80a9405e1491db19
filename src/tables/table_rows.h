#pragma once

#include <cstdint>
#include <string>

namespace myriad {

/// The whole numbers from `min` to `max` - 1. A `max` of 0 stands for `min` alone.
struct ConfigRangeMinMax {
    int min = 0;
    int max = 0;

    /// A fresh draw.
    int Value() const;
    int MaxValue() const { return min > max ? min : max; }
};

struct RangeFloatMinMax {
    float min = 1;
    float max = 2;

    /// A fresh draw, or `min` when the range is empty.
    float Value() const;
};

/// A row of a weighted list of names. Throughout the tables `order` is a row's weight in a draw.
struct ConfigStringOrderValue {
    std::string name;
    int order = 0;
};

using ConfigEntryOrder = ConfigStringOrderValue;       ///< Names an entry kind.
using ConfigEquipGroupOrder = ConfigStringOrderValue;  ///< Names an equipment set.

}  // namespace myriad
