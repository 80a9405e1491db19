#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "foundation/random/random_weight_helper.h"

// Ways to pick a row of a table. Each gives null when there is no such row.

namespace myriad {

template <class Row>
const Row* RowAt(const std::vector<Row>& rows, std::int64_t index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

/// The last row serves every index beyond the table.
template <class Row>
const Row* RowOrLast(const std::vector<Row>& rows, std::int64_t index) {
    return RowAt(rows, std::min<std::int64_t>(index, std::ssize(rows) - 1));
}

template <class Row>
const Row* DrawEvenly(const std::vector<Row>& rows) {
    return rows.empty() ? nullptr : &rows[RuleRandom().Index(rows.size())];
}

template <class Row, class Weigh>
const Row* DrawByWeight(const std::vector<Row>& rows, Weigh weigh) {
    if (rows.empty()) return nullptr;
    WeightSections sections;
    for (const Row& row : rows) sections.Add(weigh(row));
    const auto index = sections.Draw();
    return index ? &rows[*index] : nullptr;
}

template <class Row>
const Row* DrawByOrder(const std::vector<Row>& rows) {
    return DrawByWeight(rows, [](const Row& row) { return row.order; });
}

}  // namespace myriad
