#include "tables/loading/fault_path.h"

#include "engine/core/escape_controls.h"
#include "foundation/text/characters.h"

namespace myriad {
namespace {

/// Keys are quoted whole up to this many bytes; a path of longer ones would fill every line it is in.
constexpr std::size_t kLongestKey = 64;

}  // namespace

FaultPath FaultPath::operator/(std::string_view key) const {
    FaultPath child = *this;
    if (!path.empty()) child.path += '.';
    child.path += CutShort(key, kLongestKey);
    return child;
}

FaultPath FaultPath::operator[](std::size_t index) const {
    FaultPath child = *this;
    child.path += '[' + std::to_string(index) + ']';
    return child;
}

void FaultPath::Report(std::string_view problem) const {
    if (!TakesReports()) return;
    if (faults->size() == kMostFaults)
        return faults->push_back(EscapeControls(file) + ": more faults follow");
    faults->push_back(EscapeControls(file + ": " + (path.empty() ? "" : path + ": ") + std::string(problem)));
}

void FaultPath::Require(bool condition, std::string_view problem) const {
    if (!condition) Report(problem);
}

}  // namespace myriad
