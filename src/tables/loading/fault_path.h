#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace myriad {

/// A place in one of the JSON files, at which faults can be reported.
class FaultPath {
public:
    /// The root of a file. `found` collects the reports and must outlive every path made from this one.
    FaultPath(std::string_view fileName, std::vector<std::string>& found) : file(fileName), faults(&found) {}

    /// A key, or several joined by dots. A long one is cut short.
    FaultPath operator/(std::string_view key) const;
    FaultPath operator[](std::size_t index) const;

    /// Control characters in the line are escaped. Beyond `kMostFaults`, one line says that more follow.
    void Report(std::string_view problem) const;
    /// Reports the problem unless the condition holds.
    void Require(bool condition, std::string_view problem) const;
    /// False once the list takes no more reports, when a path need not be built for one.
    bool TakesReports() const { return faults->size() <= kMostFaults; }

    /// Calls `visit(row, path)` for the rows of the list that lies here.
    template <class Row, class Visit>
    void Each(const std::vector<Row>& rows, Visit visit) const {
        for (std::size_t index = 0; index < rows.size(); ++index) visit(rows[index], (*this)[index]);
    }

private:
    /// A damaged file may hold a fault in each of its values; the first ones tell what is wrong.
    static constexpr std::size_t kMostFaults = 100;

    std::string file;
    std::string path;
    std::vector<std::string>* faults;
};

}  // namespace myriad
