#include "ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace tavrelo::bench {
namespace {

std::string two_decimals(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string bound_text(const Ratio& ratio) {
    return (ratio.goal == Ratio::Goal::AtLeast ? "≥ " : "≤ ") + two_decimals(ratio.bound);
}

}  // namespace

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(OO_Tabular), ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // With --benchmark_report_aggregates_only only the aggregates arrive.
        // A run that failed or was skipped reports no time (Google Benchmark
        // has named that flag differently across versions; the time it has
        // always left at zero).
        const bool measured = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
        if (!measured || run.iterations == 0 || run.cpu_accumulated_time <= 0) continue;
        const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        const auto [entry, added] = seconds_.emplace(run.run_name.str(), seconds);
        if (!added) entry->second = std::min(entry->second, seconds);
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nRatios of CPU time per input (fastest repetition or median):\n\n| Ratio | Measured | Target | Met |\n|---|---:|---:|:---:|\n";
    for (const Ratio& ratio : ratios_) {
        const auto numerator = seconds_.find(ratio.numerator);
        const auto denominator = seconds_.find(ratio.denominator);
        if (numerator == seconds_.end() || denominator == seconds_.end()) {
            out << "| " << ratio.label << " | not measured | " << bound_text(ratio) << " | |\n";
            continue;
        }
        const double measured = numerator->second / denominator->second;
        const bool met = ratio.goal == Ratio::Goal::AtLeast ? measured >= ratio.bound : measured <= ratio.bound;
        out << "| " << ratio.label << " | " << two_decimals(measured) << " | " << bound_text(ratio) << " | "
            << (met ? "yes" : "**no**") << " |\n";
    }
    out.flush();
}

}  // namespace tavrelo::bench
