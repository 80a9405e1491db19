#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace myriad {

/// Finds table rows by name; of two rows with one name the later wins.
/// It points into the table, so the table's `init` must run again after rows are added or removed.
template <class Row>
class NameIndex {
public:
    void Clear() { rows.clear(); }
    void Add(const std::string& name, const Row& row) { rows[name] = &row; }

    void Rebuild(const std::vector<Row>& table, std::string Row::*name) {
        Clear();
        for (const Row& row : table) Add(row.*name, row);
    }

    const Row* Find(std::string_view name) const {
        const auto found = rows.find(name);
        return found == rows.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, const Row*, std::less<>> rows;
};

}  // namespace myriad
