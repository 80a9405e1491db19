#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace myriad {

/// States that one benchmark costs at most `ratio` times another, by their names. Both are measured in
/// the same run, so the limit holds on any machine:
///
///     BENCHMARK(EncodeSave);
///     BENCHMARK(BareCipherChain);
///     const CostLimit kEncoding("EncodeSave", 3, "BareCipherChain");
struct CostLimit {
    CostLimit(std::string subjectName, double maxRatio, std::string baselineName)
        : subject(std::move(subjectName)), ratio(maxRatio), baseline(std::move(baselineName)) {
        All().push_back(this);
    }
    CostLimit(const CostLimit&) = delete;

    static std::vector<const CostLimit*>& All() {
        static std::vector<const CostLimit*> limits;
        return limits;
    }

    std::string subject;
    double ratio;
    std::string baseline;
};

}  // namespace myriad
