#include "tables/loading/fault_path.h"

namespace myriad {

FaultPath FaultPath::operator/(std::string_view key) const {
    FaultPath child = *this;
    if (!path.empty()) child.path += '.';
    child.path += key;
    return child;
}

FaultPath FaultPath::operator[](std::size_t index) const {
    FaultPath child = *this;
    child.path += '[' + std::to_string(index) + ']';
    return child;
}

void FaultPath::Report(std::string_view problem) const {
    faults->push_back(file + ": " + (path.empty() ? "" : path + ": ") + std::string(problem));
}

void FaultPath::Require(bool condition, std::string_view problem) const {
    if (!condition) Report(problem);
}

}  // namespace myriad
