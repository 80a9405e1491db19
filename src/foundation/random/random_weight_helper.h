#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace myriad {

/// Weights laid end to end on a number line. A weight below 1 takes no room.
class WeightSections {
public:
    void Add(int weight);
    /// The index of the section that a draw from the rules' random source falls in.
    std::optional<std::size_t> Draw() const;

private:
    std::vector<std::int64_t> ends;  ///< Where each section stops, exclusive.
};

/// A pool of keys (integers or pointers to table rows), drawn in proportion to their weights.
template <class T>
class RandomWeightHelper {
public:
    int Count() const { return static_cast<int>(keys.size()); }

    /// A key that is already in the pool keeps its first weight.
    void AddWeightItem(const T& id, int weight) {
        for (const T& key : keys) {
            if (key == id) return;
        }
        keys.push_back(id);
        sections.Add(weight);
    }

    /// Leaves the pool as it is. Gives T's default (0, null) when no key has any weight.
    T GetRandomWeightValue() const {
        const auto index = sections.Draw();
        return index ? keys[*index] : T{};
    }

    void ClearAll() { *this = {}; }

private:
    std::vector<T> keys;
    WeightSections sections;
};

}  // namespace myriad
