#pragma once

#include <string>
#include <vector>

namespace myriad {

/// Figures that a benchmark works out for itself, held against their limits in the closing table.
class FigureLimits {
public:
    struct Verdict {
        std::string subject;
        double figure;
        double limit;
        bool isFloor;

        bool Holds() const { return isFloor ? figure >= limit : figure <= limit; }
    };

    static void AtMost(std::string subject, double figure, double limit) {
        All().push_back({std::move(subject), figure, limit, false});
    }

    static void AtLeast(std::string subject, double figure, double limit) {
        All().push_back({std::move(subject), figure, limit, true});
    }

    static std::vector<Verdict>& All() {
        static std::vector<Verdict> verdicts;
        return verdicts;
    }
};

}  // namespace myriad
