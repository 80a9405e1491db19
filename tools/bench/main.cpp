/*
 * Runs the registered benchmarks and turns their timings into an exit code. While they run,
 * CostReporter keeps the least cost under each name. Afterwards CheckLimits divides those costs as
 * the CostLimit objects ask, and judges the ratios together with the figures that benchmarks gave
 * to FigureLimits themselves. The program returns 0 when the limits hold, 1 when something failed
 * and 2 for an unknown argument.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "cost_limit.h"
#include "engine/core/log.h"
#include "figure_limits.h"

namespace myriad {
namespace {

/// Prints as usual, and keeps each benchmark's least processor time, which is the one least disturbed.
class CostReporter final : public benchmark::ConsoleReporter {
public:
    CostReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed |= run.error_occurred;
            // An errored run gives no time to compare, but still fails the whole check through
            // `failed`. Aggregates such as a mean are left out, since they are no measurement of
            // their own.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& arguments = run.run_name.args;
            // The name must match the strings given to CostLimit: Calculate with the argument 100
            // becomes Calculate/100.
            const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            // Seconds for one iteration, whatever unit the benchmark prints in, so that any two
            // costs can be divided.
            const double cost = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            double& least = seconds.try_emplace(name, cost).first->second;
            least = std::min(least, cost);
        }
    }

    /// Prints every figure with its limit. Only a filter excuses a limit that was not measured.
    bool CheckLimits(bool filtered) const {
        bool allHold = !failed;
        for (const CostLimit* limit : CostLimit::All()) {
            const std::string subject = limit->subject + " / " + limit->baseline;
            if (seconds.contains(limit->subject) && seconds.contains(limit->baseline)) {
                FigureLimits::AtMost(subject, seconds.at(limit->subject) / seconds.at(limit->baseline),
                                     limit->ratio);
            } else if (!filtered) {
                fmt::print("NONE {} was not measured\n", subject);
                allHold = false;
            }
        }
        for (const FigureLimits::Verdict& verdict : FigureLimits::All()) {
            fmt::print("{:4} {} = {:.2f} (at {} {})\n", verdict.Holds() ? "ok" : "MISS", verdict.subject,
                       verdict.figure, verdict.isFloor ? "least" : "most", verdict.limit);
            allHold &= verdict.Holds();
        }
        return allHold;
    }

private:
    std::map<std::string, double> seconds;
    bool failed = false;
};

}  // namespace
}  // namespace myriad

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const myriad::LogRedirect onlyErrors([](myriad::LogLevel level, std::string_view line) {
        if (level == myriad::LogLevel::kError) fmt::print(stderr, "{}\n", line);
    });
    myriad::CostReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.CheckLimits(!benchmark::GetBenchmarkFilter().empty()) ? 0 : 1;
}
